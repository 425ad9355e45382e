#include "tools/autoplay/moves.h"

#include <cmath>

#include "engine/core/object.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"

namespace emberwood::autoplay {
using namespace ember;

namespace {
// The controls turn the view 150 degrees for a drag of the screen's height.
constexpr float kDegreesPerHeight = 150;
float DragFor(float degrees) { return degrees / kDegreesPerHeight * (9.0f / 16.0f); }
float YawError(const kits::FirstPersonController& walker, glm::vec3 target) {
  return std::remainder(YawTo(walker.Owner().transform.Position(), target) - walker.Yaw(), 360.0f);
}
}  // namespace

float YawTo(glm::vec3 from, glm::vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }
float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }
glm::vec3 OnBearing(float degrees, float radius) {
  const float a = glm::radians(degrees);
  return {radius * std::sin(a), 0, radius * std::cos(a)};
}

Routine WalkTo(Driver& d, kits::FirstPersonController* walker, glm::vec3 target, float near, bool* reached) {
  if (reached) *reached = false;
  d.Down(kStick, kStickHome);
  d.Down(kLook, kLookHome);
  glm::vec2 look = kLookHome;
  co_await NextFrame();
  for (int frame = 0; frame < 3000; ++frame) {
    if (Flat(walker->Owner().transform.Position(), target) < near) {
      if (reached) *reached = true;
      break;
    }
    const float error = YawError(*walker, target);
    look.x += DragFor(glm::clamp(error, -6.0f, 6.0f));
    if (look.x < 0.55f || look.x > 0.95f) {  // out of room: lift the finger and put it back
      d.Up(kLook);
      co_await NextFrame();
      look = kLookHome;
      d.Down(kLook, look);
    } else {
      d.MoveTo(kLook, look);
    }
    d.MoveTo(kStick, kStickHome + glm::vec2(0, std::abs(error) > 30 ? 0.0f : -0.11f));
    co_await NextFrame();
  }
  d.Up(kStick);
  d.Up(kLook);
  co_await NextFrame();
}

Routine Face(Driver& d, kits::FirstPersonController* walker, glm::vec3 target) {
  d.Down(kLook, kLookHome);
  glm::vec2 look = kLookHome;
  co_await NextFrame();
  for (int frame = 0; frame < 200; ++frame) {
    const float error = YawError(*walker, target);
    if (std::abs(error) < 3) break;
    look.x += DragFor(glm::clamp(error, -4.0f, 4.0f));
    d.MoveTo(kLook, look);
    co_await NextFrame();
  }
  d.Up(kLook);
  co_await NextFrame();
}

}  // namespace emberwood::autoplay
