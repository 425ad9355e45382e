#pragma once
#include <memory>

#include "engine/core/world.h"

namespace ember {
class Material;
}

/// What makes each case's place lived in: the furniture's finer pieces, what
/// hangs on the walls, the clutter of the break-in, and the fittings of its
/// lamps, whose bulbs glow. None of it stands on the evidence or the prints,
/// nor in the way from the door to them.
namespace ember::crimescene {

void DressAlderHouse(World& world, Object& house, const std::shared_ptr<Material>& material);
void DressJeweller(World& world, Object& shop, const std::shared_ptr<Material>& material);
void DressMotel(World& world, Object& motel, const std::shared_ptr<Material>& material);

}  // namespace ember::crimescene
