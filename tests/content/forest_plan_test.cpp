#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "content/forest/kinds.h"
#include "content/forest/plan.h"

namespace ember::forest {
namespace {

glm::vec2 Xz(const glm::vec3& p) { return {p.x, p.z}; }

/// Distance from a point to the nearest solid placement's collider surface.
float ClearanceFromSolids(const ForestPlan& plan, glm::vec2 p) {
  float best = 1e9f;
  for (const Placement& placed : plan.placements) {
    const KindInfo& info = Info(placed.kind);
    if (info.solid == KindInfo::Solid::None) continue;
    // A log lies down: count its half length as its reach.
    const float reach = (placed.kind == Kind::Log ? 1.4f : info.radius) * placed.scale;
    best = glm::min(best, glm::distance(p, Xz(placed.position)) - reach);
  }
  return best;
}

TEST(ForestPlan, EveryWalkableGroundPointIsAtOrAboveZero) {
  const ForestPlan& plan = DefaultPlan();
  const HeightField& hf = *plan.ground;
  int walkable = 0;
  for (int z = 0; z < hf.depth; ++z)
    for (int x = 0; x < hf.width; ++x) {
      const glm::vec2 p(hf.origin.x + x * hf.cellSize, hf.origin.z + z * hf.cellSize);
      if (!plan.Walkable(p)) continue;
      ++walkable;
      ASSERT_GE(hf.At(x, z), 0.0f) << "sample at " << p.x << ", " << p.y;
    }
  EXPECT_GT(walkable, 4000);
  // Between the samples too, right up to the lake's wall.
  for (float z = -kPlayRadius; z <= kPlayRadius; z += 0.7f)
    for (float x = -kPlayRadius; x <= kPlayRadius; x += 0.7f)
      if (plan.Walkable({x, z})) {
        ASSERT_GE(plan.GroundHeight(x, z), 0.0f) << x << ", " << z;
      }
  // And the lake really is deep inside its wall.
  const glm::vec3 lake = plan.landmarks.lakeCenter;
  EXPECT_LT(plan.GroundHeight(lake.x, lake.z), -1.5f);
  EXPECT_FALSE(plan.Walkable(Xz(lake)));
}

TEST(ForestPlan, SpawnIsOnOpenGroundInsideTheFence) {
  const ForestPlan& plan = DefaultPlan();
  const Landmarks& l = plan.landmarks;
  const glm::vec2 spawn = Xz(l.playerSpawn);
  EXPECT_FLOAT_EQ(l.playerSpawn.y, plan.GroundHeight(spawn.x, spawn.y));
  EXPECT_LT(glm::distance(spawn, Xz(l.campCenter)), l.fenceRadius - 2);
  EXPECT_GT(glm::distance(spawn, Xz(l.campCenter)), 2.0f) << "clear of the fire";
  EXPECT_TRUE(plan.Walkable(spawn));
  EXPECT_GT(ClearanceFromSolids(plan, spawn), 3.0f);
  // The camp is a level clearing.
  for (float a = 0; a < glm::two_pi<float>(); a += 0.5f)
    for (float r = 0; r < l.fenceRadius; r += 2) {
      const glm::vec2 p = r * glm::vec2(glm::sin(a), glm::cos(a));
      EXPECT_NEAR(plan.GroundHeight(p.x, p.y), l.campCenter.y, 0.25f) << p.x << ", " << p.y;
    }
}

TEST(ForestPlan, APathLeadsFromTheCampGateToTheLakeShore) {
  const ForestPlan& plan = DefaultPlan();
  const Landmarks& l = plan.landmarks;
  ASSERT_FALSE(plan.paths.empty());
  const Path& path = plan.paths[0];
  EXPECT_LT(glm::distance(path.points.front(), Xz(l.campCenter)), 0.5f);
  EXPECT_LT(glm::distance(path.points.back(), Xz(l.lakeShore)), 0.5f);
  const glm::vec2 gate =
      l.fenceRadius * glm::vec2(glm::sin(glm::radians(l.gateAngle)), glm::cos(glm::radians(l.gateAngle)));
  EXPECT_LT(DistanceToPath(path, gate), 0.5f) << "the path leaves by the gate";
  // Walk it: always walkable, never steep, never through a trunk or a stone.
  float walked = 0;
  for (size_t i = 0; i + 1 < path.points.size(); ++i) {
    const glm::vec2 a = path.points[i], b = path.points[i + 1];
    const int steps = static_cast<int>(glm::distance(a, b) / 0.5f) + 1;
    for (int s = 0; s < steps; ++s) {
      const glm::vec2 p = glm::mix(a, b, static_cast<float>(s) / steps), q = glm::mix(a, b, (s + 1.0f) / steps);
      ASSERT_TRUE(plan.Walkable(p)) << p.x << ", " << p.y;
      const float rise = std::abs(plan.GroundHeight(q.x, q.y) - plan.GroundHeight(p.x, p.y));
      ASSERT_LT(rise, glm::distance(p, q) * 0.5f) << "steep at " << p.x << ", " << p.y;
      if (glm::distance(p, Xz(l.campCenter)) > l.clearingRadius) {
        ASSERT_GT(ClearanceFromSolids(plan, p), path.halfWidth) << "blocked at " << p.x << ", " << p.y;
      }
      walked += glm::distance(p, q);
    }
  }
  EXPECT_GT(walked, 30.0f);
  // The shore point is at the water's edge, above the water.
  const glm::vec2 fromLake = Xz(l.lakeShore) - Xz(l.lakeCenter);
  EXPECT_NEAR(glm::length(fromLake), plan.ShoreRadius(glm::atan(fromLake.x, fromLake.y)), 1.0f);
  EXPECT_GE(l.lakeShore.y, l.waterLevel);
}

TEST(ForestPlan, PlacementIsDeterministicFromTheSeed) {
  const ForestPlan a = MakePlan(5), b = MakePlan(5), c = MakePlan(6);
  EXPECT_EQ(a.placements, b.placements);
  EXPECT_EQ(a.ground->heights, b.ground->heights);
  EXPECT_NE(a.placements, c.placements);
  EXPECT_EQ(DefaultPlan().seed, kForestSeed);
}

/// FNV-1a over the exact bits of the ground and of every placement.
uint64_t Fingerprint(const ForestPlan& plan) {
  uint64_t hash = 14695981039346656037ull;
  auto add = [&](const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
  };
  for (float h : plan.ground->heights) add(&h, sizeof h);
  for (const Placement& p : plan.placements) {
    add(&p.kind, sizeof p.kind);
    add(&p.position, sizeof p.position);
    add(&p.yaw, sizeof p.yaw);
    add(&p.scale, sizeof p.scale);
  }
  return hash;
}

TEST(ForestPlan, TheSeedLaysOutTheSameForestOnEveryMachine) {
  // The autoplay scripts walk to trees by where this forest puts them, and a
  // save is only worth as much as the world it is loaded into. A change here
  // is right only when the forest was changed on purpose; otherwise this
  // compiler or processor lays it out differently (an unfixed order of
  // random draws, fused multiply-adds, a library sine).
  const ForestPlan& plan = DefaultPlan();
  EXPECT_EQ(plan.placements.size(), 5230u);
  EXPECT_EQ(Fingerprint(plan), 0x4fa3163f205a56a7ull);
}

TEST(ForestPlan, TheWoodsAreDenseAndKeepOutOfTheCampAndLake) {
  const ForestPlan& plan = DefaultPlan();
  const Landmarks& l = plan.landmarks;
  int trees = 0, grass = 0;
  for (const Placement& p : plan.placements) {
    const KindInfo& info = Info(p.kind);
    const glm::vec2 xz = Xz(p.position);
    if (!info.farModel.empty() && info.solid == KindInfo::Solid::Trunk) {
      ++trees;
      EXPECT_GT(glm::length(xz), l.clearingRadius) << "a tree in the clearing";
      EXPECT_GT(plan.DistanceToPaths(xz), 1.5f) << "a tree on a path";
    }
    if (p.kind == Kind::GrassA || p.kind == Kind::GrassB || p.kind == Kind::GrassC) ++grass;
    const glm::vec2 fromLake = xz - Xz(l.lakeCenter);
    if (p.kind != Kind::Pebbles && p.kind != Kind::Reeds) {
      EXPECT_GT(glm::length(fromLake), plan.ShoreRadius(glm::atan(fromLake.x, fromLake.y))) << "in the lake";
    }
    EXPECT_NEAR(p.position.y, plan.GroundHeight(xz.x, xz.y), 0.1f) << "floating or buried";
  }
  EXPECT_GT(trees, 1000);
  EXPECT_GT(grass, 2000);
}

}  // namespace
}  // namespace ember::forest
