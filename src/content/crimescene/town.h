#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "content/forest/materials.h"
#include "content/stage/stage.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"

/// The town the cases are in: one street from the woods in the west to the
/// houses in the east, all on a level pad, with its own traffic.
namespace ember::crimescene {

namespace street {
inline constexpr float kRoadZ = 0;         // the middle of the road
inline constexpr float kRoadHalf = 3.6f;   // half its width
inline constexpr float kEastLane = -1.8f;  // the lane the player drives, towards +x
inline constexpr float kWestLane = 1.8f;   // the oncoming lane
inline constexpr float kPadWest = -72, kPadEast = 56, kPadSouth = -14, kPadNorth = 34;
}  // namespace street

/// Height of the pad.
float StreetHeight();
/// A point on the pad at (x, z), `lift` metres above it.
glm::vec3 OnStreet(glm::vec2 xz, float lift = 0);

struct Town {
  Ref<Object> root;     // "ENV"
  Ref<Object> traffic;  // the cars going by: the level controller switches them on
  forest::ForestMaterials materials;
  std::shared_ptr<Material> props;
};

/// The sky, the ground, the woods round it, the street with its houses and
/// lamps, and the traffic (off). `keepClear` are spots (x, z, radius) where
/// the case's own place stands, left free of the street's houses.
Town BuildTown(World& world, const std::vector<glm::vec3>& keepClear);

using stage::Piece;
/// A box the player cannot pass, standing on `at`.
void Block(World& world, Object& parent, const char* name, glm::vec3 at, glm::vec3 size);
/// A wall the player cannot pass, from one point to another on the pad.
void Wall(World& world, Object& parent, glm::vec2 from, glm::vec2 to, float height);

}  // namespace ember::crimescene
