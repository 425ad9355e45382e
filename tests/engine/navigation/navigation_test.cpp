/*
 * Builds navigation meshes from physics colliders and checks the agents and queries that rely on
 * them. Colliders are placed first, then Build covers the given bounds, and only after that are
 * destinations set or points sampled. One wall on flat ground serves the walking and sampling
 * tests. The others make their own world, to check what is left out of a mesh and whether the
 * tiles of a large terrain join.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/physics_scene.h"
#include "support/test_world.h"

namespace ember::test {
namespace {

/// A 30 m square of ground with a 10 m wall across the middle (z = 0).
struct NavScene {
  // Declared first because nav is fetched from it, and members are initialised in order of
  // declaration.
  TestWorld tw;
  Navigation& nav = tw->Get<Navigation>();
  NavScene() {
    AddBox(tw.world(), "Ground", {0, -0.5f, 0}, {30, 1, 30}, Layers::Ground);
    AddBox(tw.world(), "Wall", {0, 1, 0}, {10, 2, 1});
    tw.Frames(1);
    // The bounds reach 5 m past the ground on each side, so the mesh ends where the ground does,
    // at 15 m, and not at the edge of the box.
    EXPECT_TRUE(nav.Build(Bounds{{-20, -5, -20}, {20, 5, 20}}));
  }
};

TEST(Navigation, AgentWalksAroundAnObstacleAndStops) {
  NavScene s;
  Object& walker = s.tw->CreateObject("Walker");
  walker.transform.SetPosition({0, 0, -5});
  auto& agent = walker.AddComponent<NavAgent>();
  agent.radius = 0.4f;
  agent.stoppingDistance = 0.5f;
  s.tw.Frames(1);
  ASSERT_TRUE(agent.OnNavMesh());
  const glm::vec3 goal{0, 0, 5};
  ASSERT_TRUE(agent.SetDestination(goal));
  EXPECT_TRUE(agent.HasPath());
  // The straight line is exactly 10 m. Round the wall's end at x = 5 it is about 14 m, twice the
  // root of 50.
  EXPECT_GT(agent.RemainingDistance(), 10);  // around the wall, not through it

  float widest = 0;
  // 600 frames of 1/30 s give the walker 20 s.
  for (int frame = 0; frame < 600; ++frame) {
    s.tw.Frames(1, 1 / 30.0f);
    const glm::vec3 p = walker.transform.Position();
    widest = std::max(widest, std::abs(p.x));
    // Checked every frame, since the end position alone would not show which way the walker came.
    ASSERT_FALSE(std::abs(p.x) < 5 && std::abs(p.z) < 0.5f) << "walked through the wall at " << p.x << ", " << p.z;
    // Two seconds in, the walker has had time to speed up and turn.
    if (frame == 60) {
      EXPECT_GT(glm::length(agent.Velocity()), agent.speed * 0.8f);
      const glm::vec3 heading = glm::normalize(agent.Velocity());
      EXPECT_GT(glm::dot(walker.transform.Forward(), heading), 0.9f);  // faces where it goes
    }
  }
  EXPECT_GT(widest, 5);
  const glm::vec3 end = walker.transform.Position();
  EXPECT_LE(glm::distance(end, goal), agent.stoppingDistance + 0.1f);
  // With a stopping distance of 0.5 m, the two checks together accept an end between 0.2 m and 0.6
  // m from the goal.
  EXPECT_GE(glm::distance(end, goal), agent.stoppingDistance - 0.3f);  // stopped short, not at the goal
  EXPECT_LT(glm::length(agent.Velocity()), 0.01f);
  EXPECT_LE(agent.RemainingDistance(), agent.stoppingDistance);
  s.tw.Frames(30);
  EXPECT_LT(glm::distance(walker.transform.Position(), end), 0.01f);  // and stays stopped
}

TEST(Navigation, SamplePositionFindsTheNearestPointWithinReach) {
  NavScene s;
  // Reach counts from the queried point. From x = 16.5 the mesh edge at 14.6 is 1.9 m away, so a
  // reach of 3 finds it and a reach of 1 does not. The point 6 m up is out of reach in the same
  // way.
  struct Case {
    glm::vec3 point;
    float maxDistance;
    bool found;
    glm::vec3 expected;
  } cases[] = {
      {{3, 1, 4}, 2, true, {3, 0, 4}},
      {{16.5f, 0, 4}, 3, true, {14.6f, 0, 4}},  // the mesh ends an agent's radius from the edge
      {{16.5f, 0, 4}, 1, false, {}},
      {{3, 6, 4}, 2, false, {}},
      {{0, 0, 0.2f}, 1.5f, true, {0, 0, 1.1f}},  // out of the wall (two cells of radius), nearer side
  };
  for (const Case& c : cases) {
    // Folds the case into one number for failure messages: the first gives 3 + 1 * 10 + 2 * 100 =
    // 213.
    SCOPED_TRACE(c.point.x + c.point.y * 10 + c.maxDistance * 100);
    auto hit = s.nav.SamplePosition(c.point, c.maxDistance);
    ASSERT_EQ(hit.has_value(), c.found);
    if (hit) {
      // Loose enough for a mesh made of cells, yet tight enough to tell the two sides of the wall
      // apart, which lie over 2 m from each other.
      EXPECT_LT(glm::distance(*hit, c.expected), 0.35f) << hit->x << " " << hit->y << " " << hit->z;
    }
  }
}

TEST(Navigation, StoppingWarpingAndResetting) {
  NavScene s;
  Object& walker = s.tw->CreateObject("Walker");
  walker.transform.SetPosition({-10, 0, -10});
  auto& agent = walker.AddComponent<NavAgent>();
  s.tw.Frames(1);
  ASSERT_TRUE(agent.SetDestination({10, 0, -10}));
  s.tw.Advance(1);
  // Stopping keeps the path, so clearing the flag below is enough to resume, with no new
  // SetDestination.
  agent.isStopped = true;
  s.tw.Advance(1);  // it brakes, then holds
  const glm::vec3 held = walker.transform.Position();
  s.tw.Advance(1);
  EXPECT_LT(glm::distance(walker.transform.Position(), held), 0.01f);
  EXPECT_TRUE(agent.HasPath());
  agent.isStopped = false;
  s.tw.Advance(8);
  EXPECT_LT(glm::distance(walker.transform.Position(), glm::vec3(10, 0, -10)), 0.2f);

  // Warp drops the path. The second that follows would show the agent drifting back towards its
  // old goal if it had kept one.
  EXPECT_TRUE(agent.Warp({-10, 0, 10}));
  EXPECT_FALSE(agent.HasPath());
  s.tw.Advance(1);
  EXPECT_LT(glm::distance(walker.transform.Position(), glm::vec3(-10, 0, 10)), 0.05f);
  EXPECT_FALSE(agent.Warp({-10, 0, 40}));  // off the mesh
}

TEST(Navigation, BuildsBeforeTheSceneWakesAndLeavesMovingThingsOut) {
  TestWorld tw;
  tw->BeginBuild();
  AddBox(tw.world(), "Ground", {0, -0.5f, 0}, {10, 1, 10}, Layers::Ground);
  AddBox(tw.world(), "Rock", {-2.5f, 0.5f, 0}, {2, 1, 2});
  // A Rigidbody or a NavAgent marks a thing that moves. If it cut a hole in the mesh, the hole
  // would stay behind when it left.
  AddBox(tw.world(), "Crate", {0, 0.5f, 0}, {2, 1, 2}).Owner().AddComponent<Rigidbody>();
  BoxCollider& body = AddBox(tw.world(), "Creature", {2.5f, 0.5f, 0}, {2, 1, 2});
  body.Owner().AddComponent<NavAgent>();
  Navigation& nav = tw->Get<Navigation>();
  EXPECT_TRUE(nav.Build(Bounds{{-5, -2, -5}, {5, 2, 5}}));
  tw->EndBuild();
  // The rock spans x from -3.5 to -1.5 and its top is 1 m up, so half a metre from its centre
  // reaches neither free ground nor the top.
  EXPECT_FALSE(nav.SamplePosition({-2.5f, 0, 0}, 0.5f));  // the rock blocks
  EXPECT_TRUE(nav.SamplePosition({0, 0, 0}, 0.5f));
  EXPECT_TRUE(nav.SamplePosition({2.5f, 0, 0}, 0.5f));
}

TEST(Navigation, LargeTerrainBuildsInTilesThatJoin) {
  TestWorld tw;
  auto field = std::make_shared<HeightField>();
  field->width = field->depth = 201;
  field->origin = {-100, 0, -100};
  // With z outside and x inside, sample (x, z) lands at index z * width + x.
  for (int z = 0; z < field->depth; ++z)
    for (int x = 0; x < field->width; ++x) field->heights.push_back(2 * std::sin(x * 0.05f) * std::cos(z * 0.07f));
  Object& ground = tw->CreateObject("Terrain");
  ground.layer = Layers::Ground;
  ground.AddComponent<TerrainCollider>().heights = field;
  for (int i = 0; i < 60; ++i) {  // a forest of trunks to walk around
    // 37 and 53 share no factor with 180, so the trunks scatter but land in the same places on
    // every run, no two alike: i = 1 gives (-53, -37).
    const float x = -90 + (i * 37) % 180, z = -90 + (i * 53) % 180;
    Object& tree = tw->CreateObject("Tree");
    // The capsule is 4 m tall, so lifting its middle by 2 m stands it on the ground.
    tree.transform.SetPosition({x, field->HeightAt(x, z) + 2, z});
    tree.AddComponent<CapsuleCollider>().height = 4;
  }
  tw.Frames(1);
  Navigation& nav = tw->Get<Navigation>();
  ASSERT_TRUE(nav.Build(Bounds{{-100, -10, -100}, {100, 10, 100}}));
  EXPECT_GT(nav.Stats().tiles, 20);
  // The time is only recorded, not checked, because it depends on the machine.
  RecordProperty("build_ms", static_cast<int>(nav.Stats().milliseconds));
  std::printf("nav build of 200 m x 200 m: %d tiles, %d polygons in %.0f ms\n", nav.Stats().tiles, nav.Stats().polygons,
              nav.Stats().milliseconds);
  const glm::vec3 from{-95, field->HeightAt(-95, -95), -95}, to{95, field->HeightAt(95, 95), 95};
  const std::vector<glm::vec3> path = nav.FindPath(from, to);
  ASSERT_GE(path.size(), 2u);
  EXPECT_LT(glm::distance(path.back(), to), 0.5f);  // reached across every tile seam
  EXPECT_LT(glm::distance(path.front(), from), 0.5f);
}

}  // namespace
}  // namespace ember::test
