/*
 * Checks a spline's end points, length and wrap-around on a closed loop, then walks a follower
 * along a straight path to check its speed, its height over sloping ground and its single arrival.
 */
#include "kits/path/path_follower.h"

#include "support/test_world.h"

namespace ember::kits {
namespace {

TEST(Spline, PassesThroughItsPointsAndMeasuresArcLength) {
  Spline line({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
  EXPECT_NEAR(glm::distance(line.PointAt(0), glm::vec3(0, 0, 0)), 0, 1e-4);
  EXPECT_NEAR(glm::distance(line.PointAt(line.Length()), glm::vec3(10, 0, 10)), 0, 1e-4);
  EXPECT_GT(line.Length(), 19.0f);  // bends, so a little shorter than the corner is fine
  EXPECT_LT(line.Length(), 21.0f);
  // Closed by the flag, so a distance past the full length wraps: Length() + 1 lands where 1 does.
  Spline ring({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
  EXPECT_NEAR(glm::distance(ring.PointAt(ring.Length() + 1), ring.PointAt(1)), 0, 1e-3);
}

TEST(PathFollower, WalksAtItsSpeedAndArrivesOnce) {
  test::TestWorld t;
  t->BeginBuild();
  Object& child = t->CreateObject("Child");
  auto& follower = child.AddComponent<PathFollower>();
  follower.path = Spline({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
  follower.speed = 2;
  follower.groundHeight = [](float, float z) { return z * 0.1f; };
  int arrivals = 0;
  follower.onArrived.AddListener([&] { ++arrivals; });
  t->EndBuild();
  // 2.5 s at speed 2 covers 5 units, where the ground function gives a height of 0.5.
  t.Advance(2.5f);
  EXPECT_NEAR(child.transform.Position().z, 5, 0.15);
  EXPECT_NEAR(child.transform.Position().y, 0.5f, 0.02);
  // 7.5 s in all would cover 15 units of a 10-unit path, so this also proves it stops at the end.
  t.Advance(5);
  EXPECT_TRUE(follower.Arrived());
  EXPECT_EQ(arrivals, 1);
  EXPECT_NEAR(child.transform.Position().z, 10, 1e-3);
}

}  // namespace
}  // namespace ember::kits
