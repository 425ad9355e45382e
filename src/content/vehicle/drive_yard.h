#pragma once
#include <glm/glm.hpp>

#include <array>

#include "engine/core/world.h"

namespace ember::vehicle {

/// A clearing of the forest's ground with a line of cones to weave through
/// and a bay to park in, beside a parked car: where the car is tried out.
namespace yard {
inline constexpr glm::vec2 kStart{0, -26};  // (x, z); the car faces +z
inline constexpr std::array<glm::vec2, 4> kCones{{{0, -14}, {0, -5}, {0, 4}, {0, 13}}};
inline constexpr glm::vec2 kBay{0, 32};  // the middle of the bay, the car nose to +z
inline constexpr float kBayHalfWidth = 1.4f;
}  // namespace yard

void BuildDriveYard(World& world);

}  // namespace ember::vehicle
