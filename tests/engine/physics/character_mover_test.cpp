/*
 * Drives CharacterMover over steps, slopes, walls, terrain and falls and checks where it ends up.
 * A Walker on the same object turns a steady velocity plus gravity into one Move per frame, and
 * Walk runs the world for a while and returns the final position. Some tests repeat with 0.1 s
 * frames, because a longer move could skip a step or a thin floor that 0.02 s frames would catch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/physics/character_mover.h"
#include "engine/physics/physics.h"
#include "support/physics_scene.h"
#include "support/test_world.h"

namespace ember::test {
namespace {

/// Walks at a steady velocity under gravity, as a player's controller would.
class Walker : public Component {
 public:
  glm::vec3 velocity{0};
  float fall = 0;          // m/s downwards
  float lowestGap = 1e9f;  // feet above the ground below, worst seen
  const HeightField* terrain = nullptr;
  void Update() override {
    const float dt = GetWorld().time.deltaTime;
    auto& mover = *GetComponent<CharacterMover>();
    // On the ground the fall speed stays at 1 m/s instead of 0, which keeps pressing the mover
    // down so that it follows ground that drops away. In the air it grows, by about 0.98 m/s in a
    // 0.1 s frame.
    fall = mover.IsGrounded() ? 1 : fall + 9.81f * dt;
    mover.Move(velocity * dt + glm::vec3(0, -fall * dt, 0));
    if (terrain) {
      const glm::vec3 p = GetTransform().Position();
      // Taken after every move, so a single frame with the feet below the surface shows as a
      // negative gap even if the mover recovers later.
      lowestGap = std::min(lowestGap, p.y - terrain->HeightAt(p.x, p.z));
    }
  }
};

struct MoverScene {
  TestWorld tw;
  Object& player = tw->CreateObject("Player");
  // Added along with the walker before any frame runs, because Walker::Update looks it up and uses
  // it straight away.
  CharacterMover& mover = player.AddComponent<CharacterMover>();
  Walker& walker = player.AddComponent<Walker>();

  explicit MoverScene(bool ground = true) {
    player.layer = Layers::Player;
    if (ground) AddBox(tw.world(), "Ground", {0, -0.5f, 0}, {60, 1, 60}, Layers::Ground);
  }
  glm::vec3 Walk(const glm::vec3& velocity, float seconds, float frame = 0.02f) {
    walker.velocity = velocity;
    tw.Advance(seconds, frame);
    return player.transform.Position();
  }
};

TEST(CharacterMover, ClimbsStepsUpToItsOffset) {
  // One height lies below the mover's step offset and one above it, so the second acts as a wall.
  struct Case {
    float step;
    bool climbs;
  } cases[] = {{0.3f, true}, {0.6f, false}};
  for (const Case& c : cases)
    for (float frame : {0.02f, 0.1f}) {
      SCOPED_TRACE(c.step + frame);
      MoverScene s;
      AddBox(s.tw.world(), "Step", {0, c.step / 2, 6}, {4, c.step, 8});  // front face at z = 2
      // 2 m/s for 2.5 s is 5 m of free walking. A climber gets past 4.5 m, while a blocked one
      // stops with its centre one radius before the face.
      const glm::vec3 end = s.Walk({0, 0, 2}, 2.5f, frame);
      if (c.climbs) {
        EXPECT_NEAR(end.y, c.step, 0.03f);
        EXPECT_GT(end.z, 4.5f);
        EXPECT_TRUE(s.mover.IsGrounded());
      } else {
        EXPECT_NEAR(end.y, 0, 0.03f);
        EXPECT_NEAR(end.z, 2 - s.mover.radius, 0.05f);
      }
    }
}

TEST(CharacterMover, ClimbsGentleSlopesAndStopsAtSteepOnes) {
  for (float degrees : {30.0f, 60.0f}) {
    SCOPED_TRACE(degrees);
    MoverScene s;
    // A ramp rising along +z from z = 2, its top face tilted by `degrees`.
    BoxCollider& ramp = AddBox(s.tw.world(), "Ramp", {0, 0, 0}, {4, 1, 20});
    const float a = glm::radians(degrees);
    ramp.GetTransform().SetEulerAngles({-degrees, 0, 0});
    // Places the centre so that the lower edge of the top face lies at y = 0, z = 2. At 30 degrees
    // the centre is at about y = 4.57, z = 10.91.
    ramp.GetTransform().SetPosition(
        {0, 10 * std::sin(a) - 0.5f * std::cos(a), 2 + 10 * std::cos(a) + 0.5f * std::sin(a)});
    const glm::vec3 end = s.Walk({0, 0, 3}, 3);
    if (degrees < s.mover.slopeLimit) {
      EXPECT_GT(end.y, 2.0f);
      // The feet must follow the ramp's surface: at 30 degrees and z = 6 that is 4 * tan(30),
      // about 2.31 m.
      EXPECT_NEAR(end.y, (end.z - 2) * std::tan(a), 0.2f);
      EXPECT_TRUE(s.mover.IsGrounded());
    } else {
      // A steep ramp may still lift the mover by as much as a step, so the limit is the step
      // offset and not zero.
      EXPECT_LT(end.y, s.mover.stepOffset + 0.05f);
      EXPECT_LT(end.z, 2.5f);
    }
  }
}

TEST(CharacterMover, SlidesAlongWalls) {
  MoverScene s;
  AddBox(s.tw.world(), "Wall", {0, 1, 3}, {40, 2, 1});  // face at z = 2.5
  // Unhindered, 2 m/s for 3 s would give x = 6, so the wall may cost at most half a metre.
  const glm::vec3 end = s.Walk({2, 0, 2}, 3);
  EXPECT_NEAR(end.z, 2.5f - s.mover.radius, 0.05f);
  EXPECT_GT(end.x, 5.5f);  // barely slowed along the wall
  EXPECT_NEAR(end.y, 0, 0.03f);
}

TEST(CharacterMover, StaysOnATerrainAtCoarseFrames) {
  MoverScene s(false);
  auto field = std::make_shared<HeightField>();
  field->width = field->depth = 61;
  field->cellSize = 1;
  field->origin = {-30, -2, -30};
  for (int z = 0; z < field->depth; ++z)
    for (int x = 0; x < field->width; ++x)
      field->heights.push_back(1.5f * std::sin(x * 0.3f) * std::cos(z * 0.25f) + 0.05f * x);
  Object& ground = s.tw->CreateObject("Terrain");
  ground.AddComponent<TerrainCollider>().heights = field;
  // Starts in the air, so the walk begins with a landing.
  s.player.transform.SetPosition({-20, 3, -20});
  s.walker.terrain = field.get();
  const glm::vec3 end = s.Walk({3, 0, 3}, 10, 0.1f);
  EXPECT_GT(end.x, 5);  // crossed most of it
  EXPECT_GT(s.walker.lowestGap, -0.05f);
  EXPECT_NEAR(end.y, field->HeightAt(end.x, end.z), 0.25f);
  // Rays land on the same surface the mover walks on.
  auto hit = Physics::Raycast(s.tw.world(), {3.3f, 20, -7.1f}, {0, -1, 0});
  ASSERT_TRUE(hit);
  // The point lies between samples, so the ray and HeightAt have to agree inside a cell as well.
  EXPECT_NEAR(hit->point.y, field->HeightAt(3.3f, -7.1f), 0.05f);
}

TEST(CharacterMover, LandsFromAFallWithoutPassingThrough) {
  for (float frame : {0.02f, 0.1f}) {
    MoverScene s;
    // A 30 m fall ends at about 24 m/s, or 2.4 m in a 0.1 s frame, far more than the plank's 0.1
    // m. The expected height of 0.1 also tells the plank from the ground beneath it.
    AddBox(s.tw.world(), "Plank", {0, 0.05f, 0}, {2, 0.1f, 2});  // thin, under a long fall
    s.player.transform.SetPosition({0, 30, 0});
    const glm::vec3 end = s.Walk({0, 0, 0}, 4, frame);
    EXPECT_NEAR(end.y, 0.1f, 0.03f);
    EXPECT_TRUE(s.mover.IsGrounded());
  }
}

}  // namespace
}  // namespace ember::test
