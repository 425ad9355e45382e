// Walks from the camp to the lake along the worn path, holding the stick
// with one thumb and steering the view with another finger.
#include <cmath>

#include "content/forest/plan.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

float YawToPoint(glm::vec3 from, glm::vec2 to) { return glm::degrees(std::atan2(to.x - from.x, to.y - from.z)); }

Routine Walk(Driver& d) {
  World& world = d.GetWorld();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  if (!walker) {
    d.Fail("no player in the scene");
    co_return;
  }
  co_await d.StartRoutine(WatchOpening(d));
  const forest::ForestPlan& plan = forest::DefaultPlan();
  const forest::Landmarks& l = plan.landmarks;
  std::vector<glm::vec2> route = plan.paths.at(0).points;
  route.push_back({l.lakeShore.x, l.lakeShore.z});
  d.Shot("camp");

  d.Down(kStickFinger, kStickHome);
  d.Down(kLookFinger, kLookHome);
  glm::vec2 look = kLookHome;
  co_await NextFrame();
  size_t next = 0;
  float distanceAtHalf = -1;
  while (next < route.size()) {
    const glm::vec3 at = walker->Owner().transform.Position();
    const glm::vec2 target = route[next];
    if (glm::distance(glm::vec2(at.x, at.z), target) < 2.0f) {
      ++next;
      if (next == route.size() / 2 && distanceAtHalf < 0) {
        distanceAtHalf = walker->DistanceWalked();
        d.Shot("on-the-path");
      }
      continue;
    }
    // Turn the view toward the next point with the look finger, a little each frame.
    const float error = std::remainder(YawToPoint(at, target) - walker->Yaw(), 360.0f);
    const float turn = glm::clamp(error, -6.0f, 6.0f);
    const float screenHeight = 1.0f;  // shares of the screen: the controls turn 150 degrees a height
    look.x += turn / 150.0f * screenHeight * (9.0f / 16.0f);
    if (look.x < 0.55f || look.x > 0.95f) {  // out of room: lift and put the finger back
      d.Up(kLookFinger);
      co_await NextFrame();
      look = kLookHome;
      d.Down(kLookFinger, look);
    } else {
      d.MoveTo(kLookFinger, look);
    }
    // Push the stick forward, less while turning sharply.
    const float push = std::abs(error) > 45 ? 0.02f : 0.11f;
    d.MoveTo(kStickFinger, kStickHome + glm::vec2(0, -push));
    co_await NextFrame();
  }
  d.Up(kStickFinger);
  d.Up(kLookFinger);
  co_await Seconds(0.5);
  d.Shot("lake");
  const glm::vec3 end = walker->Owner().transform.Position();
  if (glm::distance(glm::vec2(end.x, end.z), glm::vec2(l.lakeShore.x, l.lakeShore.z)) < 3.0f)
    d.Succeed();
  else
    d.Fail("did not reach the lake shore");
}

const RegisterScript kWalk({"walk", "forest", "walked from the camp to the lake shore", 240, Walk, "GamePlay"});

}  // namespace
}  // namespace emberwood::autoplay
