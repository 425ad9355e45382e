#include <glm/gtc/constants.hpp>

#include "content/forest/kinds.h"
#include "engine/core/noise.h"
#include "engine/core/portable_math.h"
#include "engine/core/random.h"

namespace ember::forest {
namespace {

using Tier = KindInfo::Tier;
using Solid = KindInfo::Solid;

constexpr KindInfo kKinds[] = {
    {"PineA", "PineAFar", Tier::Tree, Solid::Trunk, 0.3f, 6},
    {"PineB", "PineBFar", Tier::Tree, Solid::Trunk, 0.3f, 6},
    {"PineC", "PineCFar", Tier::Tree, Solid::Trunk, 1.0f, 4},  // the skirt, not the thin trunk
    {"PineD", "PineDFar", Tier::Tree, Solid::Trunk, 0.3f, 6},
    {"Birch", "BirchFar", Tier::Tree, Solid::Trunk, 0.2f, 5},
    {"Oak", "OakFar", Tier::Tree, Solid::Trunk, 0.5f, 4},
    {"DeadTree", "DeadTreeFar", Tier::Tree, Solid::Trunk, 0.3f, 5},
    {"Stump", "", Tier::Tree, Solid::Stone, 0.45f, 0.5f},
    {"Log", "", Tier::Tree, Solid::Stone, 1.3f, 0.45f},
    {"Boulder", "BoulderFar", Tier::Tree, Solid::Stone, 1.3f, 1.8f},
    {"Rock", "", Tier::Tree, Solid::Stone, 0.75f, 0.9f},
    {"Slab", "", Tier::Tree, Solid::Stone, 1.0f, 0.8f},
    {"Stone", "", Tier::Undergrowth, Solid::None, 0, 0},
    {"Crag", "CragFar", Tier::Tree, Solid::Stone, 2.0f, 3.0f},
    {"Bush", "", Tier::Undergrowth, Solid::None, 0, 0},
    {"BerryBush", "", Tier::Undergrowth, Solid::None, 0, 0},
    {"Fern", "", Tier::Undergrowth, Solid::None, 0, 0},
    {"GrassA", "", Tier::Undergrowth, Solid::None, 0, 0},
    {"GrassB", "", Tier::Undergrowth, Solid::None, 0, 0},
    {"GrassC", "", Tier::Undergrowth, Solid::None, 0, 0},
    {"Mushrooms", "", Tier::Undergrowth, Solid::None, 0, 0},
    {"Pebbles", "", Tier::Undergrowth, Solid::None, 0, 0},
    {"Reeds", "", Tier::Undergrowth, Solid::None, 0, 0},
};

/// Room around the camp, the lake and the paths, metres.
struct Keepout {
  float clearing, lake, path;
};

class Scatterer {
 public:
  explicit Scatterer(const ForestPlan& plan)
      : plan_(plan), rng_(plan.seed), seed_(static_cast<int>(plan.seed % 7919)) {}

  /// A jittered grid of `spacing` over a ring of radii; `keep` gives the chance a cell is used.
  template <class Choose>
  void Grid(float spacing, float innerRadius, float outerRadius, Keepout room, Choose choose) {
    const int n = static_cast<int>(outerRadius / spacing) + 1;
    for (int iz = -n; iz <= n; ++iz)
      for (int ix = -n; ix <= n; ++ix) {
        const glm::vec2 p = (glm::vec2(ix, iz) + rng_.Range(glm::vec2(-0.45f), glm::vec2(0.45f))) * spacing;
        const float roll = rng_.Value(), yaw = rng_.Range(0.0f, 360.0f), scale = rng_.Range(0.8f, 1.2f);
        const float r = glm::length(p);
        if (r < innerRadius || r > outerRadius || !Clear(p, room)) continue;
        const int kind = choose(p, roll);
        if (kind < 0) continue;
        out_.push_back({static_cast<Kind>(kind), {p.x, plan_.GroundHeight(p.x, p.y) - 0.05f, p.y}, yaw, scale});
      }
  }

  bool Clear(glm::vec2 p, Keepout room) const {
    const Landmarks& l = plan_.landmarks;
    if (glm::length(p) < l.clearingRadius + room.clearing) return false;
    const glm::vec2 fromLake = p - glm::vec2(l.lakeCenter.x, l.lakeCenter.z);
    if (glm::length(fromLake) < plan_.ShoreRadius(portable::Atan2(fromLake.x, fromLake.y)) + room.lake) return false;
    return plan_.DistanceToPaths(p) >= room.path;
  }

  /// 0..1: thick woods where high, glades where low.
  float Density(glm::vec2 p) const { return 0.5f + 0.5f * Fractal2(p.x / 30.0f, p.y / 30.0f, 2, seed_); }
  /// 0..1: where birches and oaks take over from pines.
  float Broadleaf(glm::vec2 p) const { return 0.5f + 0.5f * Fractal2(p.x / 55.0f, p.y / 55.0f, 2, seed_ + 3); }
  float LakeDistance(glm::vec2 p) const {
    const Landmarks& l = plan_.landmarks;
    return glm::distance(p, glm::vec2(l.lakeCenter.x, l.lakeCenter.z)) - l.lakeRadius;
  }

  std::vector<Placement> Take() { return std::move(out_); }

 private:
  const ForestPlan& plan_;
  Random rng_;
  int seed_;
  std::vector<Placement> out_;
};

int ChooseTree(const Scatterer& s, glm::vec2 p, float roll) {
  // Beyond the wall the trees only need to make a skyline through the fog.
  const float density = s.Density(p) * (glm::length(p) > kPlayRadius + 5 ? 0.55f : 1.0f);
  if (roll > 0.25f + 0.75f * density) return -1;
  const float broad = s.Broadleaf(p) + (s.LakeDistance(p) < 14 ? 0.3f : 0);
  const float pick = glm::fract(roll * 7.31f);
  if (pick < 0.04f) return static_cast<int>(Kind::DeadTree);
  if (pick < 0.07f) return static_cast<int>(pick < 0.055f ? Kind::Stump : Kind::Log);
  if (broad > 0.56f && pick < 0.6f) return static_cast<int>(pick < 0.35f ? Kind::Birch : Kind::Oak);
  return static_cast<int>(Kind::PineA) + static_cast<int>(pick * 97) % 4;
}

}  // namespace

const KindInfo& Info(Kind kind) { return kKinds[static_cast<size_t>(kind)]; }

std::vector<Placement> Scatter(const ForestPlan& plan) {
  Scatterer s(plan);
  // Trees out to the hills beyond the wall, so the view never ends in bare ground.
  s.Grid(5.0f, 0, kTerrainHalf - 4, {1.5f, 2.5f, 2.4f},
         [&](glm::vec2 p, float roll) { return ChooseTree(s, p, roll); });
  // A thicket and crags along the wall: the forest closes in, and the wall hides in it.
  s.Grid(3.6f, kPlayRadius - 5, kPlayRadius + 5, {0, 0, 2.4f}, [](glm::vec2, float roll) {
    if (roll < 0.12f) return static_cast<int>(Kind::Crag);
    return roll < 0.7f ? static_cast<int>(Kind::PineA) + static_cast<int>(roll * 40) % 4 : -1;
  });
  // Stones and boulders, more of them on the hills.
  s.Grid(9.0f, 0, kPlayRadius, {2, 1.5f, 1.8f}, [](glm::vec2 p, float roll) {
    const float hill = glm::length(p) / kPlayRadius;
    if (roll > 0.22f + 0.2f * hill) return -1;
    const Kind kinds[] = {Kind::Boulder, Kind::Rock, Kind::Slab, Kind::Rock};
    return static_cast<int>(kinds[static_cast<int>(roll * 100) % 4]);
  });
  // Undergrowth under the trees, thinning out on the paths.
  s.Grid(4.0f, 0, kPlayRadius, {-1.5f, 1.0f, 1.2f}, [&](glm::vec2 p, float roll) {
    if (roll > 0.2f + 0.45f * s.Density(p)) return -1;
    const Kind kinds[] = {Kind::Fern,      Kind::Bush,  Kind::Fern, Kind::BerryBush,
                          Kind::Mushrooms, Kind::Stone, Kind::Fern};
    return static_cast<int>(kinds[static_cast<int>(roll * 1000) % 7]);
  });
  // Grass everywhere the ground is open, the clearing included.
  s.Grid(2.2f, 3.5f, kPlayRadius, {-14, 0.3f, 0.9f}, [](glm::vec2, float roll) {
    return roll < 0.55f ? static_cast<int>(Kind::GrassA) + static_cast<int>(roll * 300) % 3 : -1;
  });
  // Pebbles along the lake shore.
  std::vector<Placement> out = s.Take();
  const Landmarks& l = plan.landmarks;
  for (int i = 0; i < 26; ++i) {
    const float bearing = glm::two_pi<float>() * i / 26 + 0.07f * (i % 3);
    const float r = plan.ShoreRadius(bearing) + 0.4f + 0.5f * (i % 2);
    const glm::vec2 p = glm::vec2(l.lakeCenter.x, l.lakeCenter.z) + r * portable::Bearing(bearing);
    if (plan.DistanceToPaths(p) < 1.5f) continue;
    out.push_back({Kind::Pebbles, {p.x, plan.GroundHeight(p.x, p.y) - 0.03f, p.y}, i * 47.0f, 1.0f + 0.1f * (i % 4)});
  }
  // Reeds in the shallows, in clumps with gaps between.
  for (int i = 0; i < 40; ++i) {
    if (i % 5 == 3) continue;
    const float bearing = glm::two_pi<float>() * i / 40 + 0.05f * (i % 4);
    const float r = plan.ShoreRadius(bearing) - 0.6f - 0.5f * (i % 3);
    const glm::vec2 p = glm::vec2(l.lakeCenter.x, l.lakeCenter.z) + r * portable::Bearing(bearing);
    if (plan.DistanceToPaths(p) < 4.0f) continue;  // the path's end stays open water
    out.push_back({Kind::Reeds, {p.x, plan.GroundHeight(p.x, p.y) - 0.03f, p.y}, i * 71.0f, 0.9f + 0.05f * (i % 5)});
  }
  return out;
}

}  // namespace ember::forest
