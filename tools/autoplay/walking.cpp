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

void LookDrag::By(glm::vec2 delta) {
  if (lifted_) {
    at_ = kLookHome;
    d_.Down(kLook, at_);
    lifted_ = false;
    return;
  }
  at_ += delta;
  if (at_.x < 0.55f || at_.x > 0.95f || at_.y < 0.15f || at_.y > 0.85f) {
    d_.Up(kLook);
    lifted_ = true;
  } else {
    d_.MoveTo(kLook, at_);
  }
}

// A degree of turn is a drag of 1/150 of the screen's height; the width is 16/9 of it.
glm::vec2 LookShare(float yawDegrees, float pitchDegrees) {
  return glm::vec2(yawDegrees * (9.0f / 16.0f), pitchDegrees) / 150.0f;
}

Object* NearestNamed(World& world, const std::string& name, glm::vec3 from) {
  Object* nearest = nullptr;
  for (Object* root : world.Roots())
    if (root->Name() == name &&
        (!nearest || Flat(root->transform.Position(), from) < Flat(nearest->transform.Position(), from)))
      nearest = root;
  return nearest;
}

glm::vec2 ShareOf(Driver& d, const Object& element) {
  const ScreenRect r = element.GetComponent<UiRect>()->DrawnRect();
  return r.Center() / d.Pixels({1, 1});
}

/// Steers the view toward `target` with the look finger and walks with the
/// stick until within `near` metres; turns on the spot when far off course.
Routine WalkTo(Driver& d, kits::FirstPersonController* walker, glm::vec3 target, float near) {
  d.Down(kStick, kStickHome);
  LookDrag look(d);
  co_await NextFrame();
  for (int frame = 0; frame < 3000; ++frame) {
    const glm::vec3 at = walker->Owner().transform.Position();
    const float error = std::remainder(YawTo(at, target) - walker->Yaw(), 360.0f);
    if (Flat(at, target) < near) break;
    look.By(LookShare(glm::clamp(error, -6.0f, 6.0f), 0));
    d.MoveTo(kStick, kStickHome + glm::vec2(0, std::abs(error) > 30 ? 0.0f : -0.11f));
    co_await NextFrame();
  }
  d.Up(kStick);
  look.Lift();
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
  LookDrag look(d);
  co_await NextFrame();
  for (int frame = 0; frame < 200 && std::abs(degrees - walker->Pitch()) > 2; ++frame) {
    look.By(LookShare(0, glm::clamp(degrees - walker->Pitch(), -4.0f, 4.0f)));
    co_await NextFrame();
  }
  look.Lift();
  co_await NextFrame();
}

Routine LookDownAt(Driver& d, kits::FirstPersonController* walker, glm::vec3 target, Ref<Object> button,
                   bool* offered) {
  *offered = false;
  // From the side the player comes from first, then from the others in turn,
  // for when a rail or a stone hides it from one side.
  const glm::vec3 from = walker->Owner().transform.Position();
  const float toward = glm::degrees(std::atan2(from.x - target.x, from.z - target.z));
  for (int side = 0; side < 4 && !*offered; ++side) {
    const glm::vec3 stand = target + OnBearing(toward + 90.0f * side, 1.4f);
    co_await d.StartRoutine(WalkTo(d, walker, stand, 0.35f));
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
}

}  // namespace emberwood::autoplay
