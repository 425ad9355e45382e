#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/physics/height_field.h"

/// The forest as data: where the camp, the lake, the paths and every tree and
/// stone are. The builders turn a plan into objects; tests read it directly.
namespace ember::forest {

inline constexpr uint32_t kForestSeed = 20261;
inline constexpr float kPlayRadius = 95;     // metres from the camp to the invisible wall
inline constexpr float kTerrainHalf = 120;   // the ground runs on to the hills beyond the wall
inline constexpr float kTerrainCell = 2.5f;  // metres between height samples

/// The named places, in world metres.
struct Landmarks {
  glm::vec3 campCenter{0};    // the fire pit
  float clearingRadius = 14;  // no trees inside
  float fenceRadius = 10.5f;
  float gateAngle = 0;       // degrees from +z towards +x, where the lake path leaves
  glm::vec3 playerSpawn{0};  // on the ground, inside the fence
  float spawnYaw = 0;        // degrees; the spawn looks out at the trees
  glm::vec3 lakeCenter{0};   // at the water's surface
  float lakeRadius = 15;     // the mean shoreline
  float waterLevel = 0.3f;
  glm::vec3 lakeShore{0};  // a walkable point at the water's edge, where the camp path ends
};

/// A worn path: a polyline on the ground and its half width in metres.
struct Path {
  std::vector<glm::vec2> points;  // (x, z)
  float halfWidth = 1.1f;
};

/// What stands in the forest; the table in scatter.cpp gives each kind its
/// near and far model and its collider.
enum class Kind : uint8_t {
  PineA,
  PineB,
  PineC,
  PineD,
  Birch,
  Oak,
  DeadTree,
  Stump,
  Log,
  Boulder,
  Rock,
  Slab,
  Stone,
  Crag,
  Bush,
  BerryBush,
  Fern,
  GrassA,
  GrassB,
  GrassC,
  Mushrooms,
  Pebbles,
  Reeds,
};

struct Placement {
  Kind kind;
  glm::vec3 position;  // the model's origin on the ground
  float yaw;           // degrees
  float scale;
  bool operator==(const Placement&) const = default;
};

struct ForestPlan {
  uint32_t seed = kForestSeed;
  Landmarks landmarks;
  std::vector<Path> paths;  // [0] runs from the camp gate to the lake
  std::shared_ptr<HeightField> ground;
  std::vector<Placement> placements;

  /// The shoreline's distance from the lake centre at a bearing (radians from +z towards +x).
  float ShoreRadius(float bearing) const;
  /// Inside this radius the lake bed drops away; an invisible wall stands on it.
  float LakeWallRadius(float bearing) const { return ShoreRadius(bearing) - 3.0f; }
  float DistanceToPaths(glm::vec2 xz) const;
  /// Height of the ground under a point, metres.
  float GroundHeight(float x, float z) const { return ground->HeightAt(x, z); }
  /// True where the player may stand: inside the wall and outside the lake's wall.
  bool Walkable(glm::vec2 xz) const;
};

/// Builds the plan for a seed; the same seed gives the same forest.
ForestPlan MakePlan(uint32_t seed = kForestSeed);
/// The shipped forest, built once.
const ForestPlan& DefaultPlan();

/// The shipped forest with a level pad from (west, south) to (east, north),
/// at the height of the ground at `levelAt`; the ground blends back to the
/// forest's within `blend` metres, and nothing grows on the pad (trees keep
/// `treeMargin` metres off it).
ForestPlan PlanWithPad(float west, float east, float south, float north, glm::vec2 levelAt, float blend,
                       float treeMargin);

float DistanceToPath(const Path& path, glm::vec2 xz);
/// Fills the height field of a plan whose landmarks and paths are set.
std::shared_ptr<HeightField> ShapeGround(const ForestPlan& plan);
/// Places trees, stones and undergrowth of a plan whose ground is shaped.
std::vector<Placement> Scatter(const ForestPlan& plan);

}  // namespace ember::forest
