#include "tools/autoplay/walking.h"

#include <cmath>

#include "engine/ui/ui_rect.h"

namespace emberwood::autoplay {
using namespace ember;

float YawTo(glm::vec3 from, glm::vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }
float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }
glm::vec3 OnBearing(float degrees, float radius) {
  const float a = glm::radians(degrees);
  return {radius * std::sin(a), 0, radius * std::cos(a)};
}

glm::vec2 ShareOf(Driver& d, const Object& element) {
  const ScreenRect r = element.GetComponent<UiRect>()->DrawnRect();
  return r.Center() / d.Pixels({1, 1});
}

/// Steers the view toward `target` with the look finger and walks with the
/// stick until within `near` metres; turns on the spot when far off course.
Routine WalkTo(Driver& d, kits::FirstPersonController* walker, glm::vec3 target, float near) {
  d.Down(kStick, kStickHome);
  d.Down(kLook, kLookHome);
  glm::vec2 look = kLookHome;
  co_await NextFrame();
  for (int frame = 0; frame < 3000; ++frame) {
    const glm::vec3 at = walker->Owner().transform.Position();
    const float error = std::remainder(YawTo(at, target) - walker->Yaw(), 360.0f);
    if (Flat(at, target) < near) break;
    look.x += glm::clamp(error, -6.0f, 6.0f) / 150.0f * (9.0f / 16.0f);
    if (look.x < 0.55f || look.x > 0.95f) {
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

/// Turns the view onto `target` (yaw only) without walking.
Routine Face(Driver& d, kits::FirstPersonController* walker, glm::vec3 target) {
  d.Down(kLook, kLookHome);
  glm::vec2 look = kLookHome;
  co_await NextFrame();
  for (int frame = 0; frame < 200; ++frame) {
    const float error = std::remainder(YawTo(walker->Owner().transform.Position(), target) - walker->Yaw(), 360.0f);
    if (std::abs(error) < 3) break;
    look.x += glm::clamp(error, -4.0f, 4.0f) / 150.0f * (9.0f / 16.0f);
    d.MoveTo(kLook, look);
    co_await NextFrame();
  }
  d.Up(kLook);
  co_await NextFrame();
}

/// Steps back with the stick until `target` is at least `distance` metres away.
Routine BackAway(Driver& d, kits::FirstPersonController* walker, glm::vec3 target, float distance) {
  d.Down(kStick, kStickHome);
  for (int frame = 0; frame < 120 && Flat(walker->Owner().transform.Position(), target) < distance; ++frame) {
    d.MoveTo(kStick, kStickHome + glm::vec2(0, 0.11f));
    co_await NextFrame();
  }
  d.Up(kStick);
  co_await NextFrame();
}

/// Tips the view up or down to `degrees` of pitch (positive looks down).
Routine PitchTo(Driver& d, kits::FirstPersonController* walker, float degrees) {
  d.Down(kLook, kLookHome);
  glm::vec2 look = kLookHome;
  co_await NextFrame();
  for (int frame = 0; frame < 200 && std::abs(degrees - walker->Pitch()) > 2; ++frame) {
    look.y += glm::clamp(degrees - walker->Pitch(), -4.0f, 4.0f) / 150.0f;
    if (look.y < 0.15f || look.y > 0.85f) {
      d.Up(kLook);
      co_await NextFrame();
      look = kLookHome;
      d.Down(kLook, look);
    } else {
      d.MoveTo(kLook, look);
    }
    co_await NextFrame();
  }
  d.Up(kLook);
  co_await NextFrame();
}

Routine LookDownAt(Driver& d, kits::FirstPersonController* walker, glm::vec3 target, Ref<Object> button,
                   bool* offered) {
  co_await d.StartRoutine(WalkTo(d, walker, target, 1.6f));
  co_await d.StartRoutine(BackAway(d, walker, target, 1.4f));
  co_await d.StartRoutine(Face(d, walker, target));
  co_await d.StartRoutine(PitchTo(d, walker, 10));
  d.Down(kLook, kLookHome);
  glm::vec2 look = kLookHome;
  for (int step = 0; step < 120 && !button->ActiveInHierarchy(); ++step) {
    look.y += 0.003f;
    d.MoveTo(kLook, look);
    co_await NextFrame();
  }
  d.Up(kLook);
  co_await Seconds(0.3);
  *offered = button && button->ActiveInHierarchy();
}

}  // namespace emberwood::autoplay
