/*
 * Checks how a Rigidbody moves its object: falling and coming to rest, following its transform
 * when kinematic, and slowing under drag. Each test sets up the body, runs simulated time and
 * reads back position, velocity or logged contacts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "support/physics_scene.h"
#include "support/test_world.h"

namespace ember::test {
namespace {

TEST(Rigidbody, FallingBoxComesToRestOnTheGround) {
  TestWorld tw;
  BoxCollider& ground = AddBox(tw.world(), "Ground", {0, -0.5f, 0}, {20, 1, 20}, Layers::Ground);
  auto& groundLog = ground.Owner().AddComponent<ContactLog>();
  BoxCollider& crate = AddBox(tw.world(), "Crate", {0, 3, 0}, {1, 1, 1});
  crate.GetTransform().SetEulerAngles({0, 30, 0});
  crate.center = {0, 0.25f, 0};  // the box sits 0.25 m above its object's origin
  auto& body = crate.Owner().AddComponent<Rigidbody>();
  auto& crateLog = crate.Owner().AddComponent<ContactLog>();
  tw.Advance(0.5f);
  EXPECT_LT(crate.GetTransform().Position().y, 2.2f);
  // Half a second of free fall gives about 4.9 m/s and a drop of 1.2 m, so both limits leave some
  // slack.
  EXPECT_LT(body.Velocity().y, -3);
  tw.Advance(3);
  const glm::vec3 rest = crate.GetTransform().Position();
  // The box's bottom is 0.5 - 0.25 = 0.25 m below the object's origin, so at rest the origin is
  // that far above the ground.
  EXPECT_NEAR(rest.y, 0.25f, 0.03f);
  EXPECT_NEAR(rest.x, 0, 0.05f);
  EXPECT_NEAR(glm::length(body.Velocity()), 0, 0.05f);
  EXPECT_NEAR(crate.GetTransform().EulerAngles().y, 30, 1);
  // One entry after three seconds: a contact that lasts is not reported again.
  EXPECT_EQ(crateLog.calls, std::vector<std::string>{"Hit Ground"});
  EXPECT_EQ(groundLog.calls, std::vector<std::string>{"Hit Crate"});

  body.AddForce({0, 6, 0}, Rigidbody::ForceMode::VelocityChange);  // hop off
  tw.Advance(0.3f);
  EXPECT_GT(crate.GetTransform().Position().y, 0.8f);
  EXPECT_EQ(crateLog.calls.back(), "Part Ground");
}

TEST(Rigidbody, KinematicBodiesFollowTheirTransform) {
  TestWorld tw;
  AddBox(tw.world(), "Ground", {0, -0.5f, 0}, {20, 1, 20});
  BoxCollider& lift = AddBox(tw.world(), "Lift", {0, 2, 0}, {1, 1, 1});
  lift.Owner().AddComponent<Rigidbody>().isKinematic = true;
  tw.Advance(1);
  // After a second without support the lift has not dropped, so gravity leaves a kinematic body
  // alone.
  EXPECT_NEAR(lift.GetTransform().Position().y, 2, 1e-4f);
  lift.GetTransform().SetPosition({3, 2, 0});
  tw.Frames(1);
  EXPECT_NEAR(lift.WorldBounds().Center().x, 3, 1e-3f);
}

TEST(Rigidbody, DragIsVelocityLostPerSecond) {
  for (const float drag : {0.0f, 1.0f, 2.0f}) {
    SCOPED_TRACE(drag);
    TestWorld tw;
    BoxCollider& puck = AddBox(tw.world(), "Puck", {0, 0, 0}, {1, 1, 1});
    auto& body = puck.Owner().AddComponent<Rigidbody>();
    body.useGravity = false;
    body.drag = drag;
    tw.Frames(1);
    // With gravity off only drag acts. After one second about 10, 3.68 and 1.35 m/s remain for the
    // three values; a plain factor of 1 - drag would already give zero at a drag of 1.
    body.SetVelocity({10, 0, 0});
    tw.Advance(1);
    // A drag above 1 slows the body harder but never stops it dead.
    EXPECT_NEAR(body.Velocity().x, 10 * std::exp(-drag), 0.25f);
  }
}

}  // namespace
}  // namespace ember::test
