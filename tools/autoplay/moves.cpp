#include "tools/autoplay/moves.h"

#include <cmath>

#include "engine/ui/ui_rect.h"
#include "kits/firstperson/first_person_controller.h"

namespace emberwood::autoplay {
using namespace ember;

float YawTo(glm::vec3 from, glm::vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

glm::vec3 OnBearing(float degrees, float radius) {
  const float a = glm::radians(degrees);
  return {radius * std::sin(a), 0, radius * std::cos(a)};
}

Object* NearestBearing(const Object& group, float degrees) {
  Object* nearest = nullptr;
  float best = 360;
  for (Object* candidate : group.Children()) {
    const glm::vec3 p = candidate->transform.Position();
    const float off = std::abs(std::remainder(glm::degrees(std::atan2(p.x, p.z)) - degrees, 360.0f));
    if (off < best) best = off, nearest = candidate;
  }
  return nearest;
}

glm::vec2 ShareOf(Driver& d, const Object& element) {
  const ScreenRect r = element.GetComponent<UiRect>()->DrawnRect();
  return r.Center() / d.Pixels({1, 1});
}

Routine WalkTo(Driver& d, kits::FirstPersonController* walker, glm::vec3 target, float near) {
  d.Down(kStick, kStickHome);
  d.Down(kLook, kLookHome);
  glm::vec2 look = kLookHome;
  co_await NextFrame();
  // Caught on something (a bench, a crate), it steps aside for a moment and tries again.
  float closest = Flat(walker->Owner().transform.Position(), target);
  int sinceCloser = 0, aside = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    const glm::vec3 at = walker->Owner().transform.Position();
    const float error = std::remainder(YawTo(at, target) - walker->Yaw(), 360.0f);
    const float distance = Flat(at, target);
    if (distance < near) break;
    if (distance < closest - 0.2f) {
      closest = distance;
      sinceCloser = 0;
    } else if (++sinceCloser > 90) {
      sinceCloser = 0;
      aside = 40;
      if (frame > 1500) break;  // out of reach
    }
    if (aside > 0) {
      --aside;
      d.MoveTo(kStick, kStickHome + glm::vec2(0.11f, aside > 20 ? 0.06f : -0.06f));
      co_await NextFrame();
      continue;
    }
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

Routine LevelView(Driver& d, kits::FirstPersonController* walker) {
  // Short drags, each left to settle, since the view follows the finger with some
  // smoothing; each drag's share of the screen per degree is learnt from the last.
  float sharePerDegree = 1.0f / 400;
  for (int drag = 0; drag < 8; ++drag) {
    const float before = walker->Pitch();
    const float error = 8 - before;
    if (std::abs(error) < 5) break;
    const float dy = glm::clamp(error, -30.0f, 30.0f) * sharePerDegree;
    d.Down(kLook, kLookHome);
    co_await NextFrame();
    for (int step = 1; step <= 6; ++step) {
      d.MoveTo(kLook, kLookHome + glm::vec2(0, dy * step / 6));
      co_await NextFrame();
    }
    d.Up(kLook);
    co_await Seconds(0.35);
    const float turned = walker->Pitch() - before;
    if (std::abs(turned) > 1) sharePerDegree = glm::clamp(std::abs(dy / turned), 1.0f / 2000, 1.0f / 50);
  }
}

Routine LookDownUntil(Driver& d, const Object& button, int steps) {
  d.Down(kLook, kLookHome);
  glm::vec2 look = kLookHome;
  co_await NextFrame();  // a finger put down and moved in one frame would jump
  for (int step = 0; step < steps && !button.ActiveInHierarchy(); ++step) {
    look.y += 0.004f;
    d.MoveTo(kLook, look);
    co_await NextFrame();
  }
  d.Up(kLook);
  co_await Seconds(0.3);
}

}  // namespace emberwood::autoplay
