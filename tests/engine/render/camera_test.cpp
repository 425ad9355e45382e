/*
 * Checks the camera's projection in both directions and how the main camera is chosen. Points
 * given in camera space go to world, to screen and back as a ray, which must pass through the
 * point it came from, for several poses and viewports. Fixed points then pin down which way the
 * screen axes run.
 */
#include "engine/render/camera.h"

#include "engine/render/renderer.h"
#include "support/test_world.h"

namespace ember {
namespace {

struct Pose {
  glm::vec3 position;
  glm::vec3 euler;
  glm::vec4 viewport;
};

TEST(CameraProjection, ScreenPointsAndRaysRoundTrip) {
  const Pose poses[] = {
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
      {{3, 2, -5}, {20, 135, 0}, {0, 0, 1, 1}},
      {{-1, 10, 4}, {60, -30, 10}, {0.5f, 0.25f, 0.5f, 0.5f}},
  };
  const glm::vec3 localPoints[] = {{0, 0, 5}, {1, -1, 3}, {-4, 2, 20}, {0.3f, 0.2f, 0.5f}};
  test::TestWorld t;
  t->Get<Renderer>().SetScreenSize({800, 450});
  auto& camera = t->CreateObject("Eye").AddComponent<Camera>();
  t.Frames(1);
  for (const Pose& pose : poses) {
    camera.GetTransform().SetPosition(pose.position);
    camera.GetTransform().SetEulerAngles(pose.euler);
    camera.viewport = pose.viewport;
    for (const glm::vec3& local : localPoints) {
      const glm::vec3 world = camera.GetTransform().TransformPoint(local);
      const glm::vec3 screen = camera.WorldToScreenPoint(world);
      // Screen z is the distance along the camera's forward axis in world units: local (1, -1, 3)
      // must give 3.
      EXPECT_NEAR(screen.z, local.z, 1e-3f);
      const Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
      const glm::vec3 toPoint = world - ray.origin;
      const float along = glm::dot(toPoint, ray.direction);
      EXPECT_GT(along, 0);
      // Taking away the part along the ray leaves the point's distance from it, which holds only
      // if the direction has unit length.
      EXPECT_NEAR(glm::length(toPoint - ray.direction * along), 0, 2e-3f) << local.x << "," << local.y;
    }
  }
  // The centre of the screen looks straight ahead; y grows downward.
  camera.GetTransform().SetPosition({0, 0, 0});
  camera.GetTransform().SetEulerAngles({0, 0, 0});
  camera.viewport = {0, 0, 1, 1};
  // Half of the 800 by 450 screen is (400, 225).
  const Ray ahead = camera.ScreenPointToRay({400, 225});
  EXPECT_NEAR(glm::distance(ahead.direction, glm::vec3(0, 0, 1)), 0, 1e-4f);
  EXPECT_LT(camera.WorldToScreenPoint({0, 1, 5}).y, 225);
  EXPECT_GT(camera.WorldToScreenPoint({1, 0, 5}).x, 400);
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}).z, 0);
}

TEST(CameraProjection, MainPrefersTheTaggedCamera) {
  test::TestWorld t;
  auto& first = t->CreateObject("First").AddComponent<Camera>();
  Object& tagged = t->CreateObject("Tagged");
  tagged.tag = "MainCamera";
  auto& main = tagged.AddComponent<Camera>();
  t.Frames(1);
  EXPECT_EQ(Camera::Main(t.world()), &main);
  // A disabled camera is passed over in spite of its tag, so the choice falls to the other one.
  main.SetEnabled(false);
  EXPECT_EQ(Camera::Main(t.world()), &first);
}

}  // namespace
}  // namespace ember
