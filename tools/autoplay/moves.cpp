#include "tools/autoplay/moves.h"

#include <cmath>

#include "engine/animation/timeline.h"
#include "game/gameplay/game_manager.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"

namespace emberwood::autoplay {
using namespace ember;

float YawTo(glm::vec3 from, glm::vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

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

// The view turns 150 degrees for a drag of one screen height.
constexpr float kDegreesPerShare = 150.0f / (9.0f / 16.0f);

Routine WalkTo(Driver& d, kits::FirstPersonController* walker, glm::vec3 target, float near) {
  d.Down(kStickFinger, kStickHome);
  d.Down(kLookFinger, kLookHome);
  glm::vec2 look = kLookHome;
  co_await NextFrame();
  glm::vec3 lastCheck = walker->Owner().transform.Position();
  for (int frame = 0; frame < 3000; ++frame) {
    const glm::vec3 at = walker->Owner().transform.Position();
    const float error = std::remainder(YawTo(at, target) - walker->Yaw(), 360.0f);
    if (FlatDistance(at, target) < near) break;
    // Up against something for three seconds: give the caller back the choice.
    if (frame % 180 == 179) {
      if (FlatDistance(at, lastCheck) < 0.3f) break;
      lastCheck = at;
    }
    look.x += glm::clamp(error, -6.0f, 6.0f) / kDegreesPerShare;
    if (look.x < 0.55f || look.x > 0.95f) {  // out of room: lift and put the finger back
      d.Up(kLookFinger);
      co_await NextFrame();
      look = kLookHome;
      d.Down(kLookFinger, look);
    } else {
      d.MoveTo(kLookFinger, look);
    }
    d.MoveTo(kStickFinger, kStickHome + glm::vec2(0, std::abs(error) > 30 ? 0.0f : -0.11f));
    co_await NextFrame();
  }
  d.Up(kStickFinger);
  d.Up(kLookFinger);
  co_await NextFrame();
}

Routine Face(Driver& d, kits::FirstPersonController* walker, glm::vec3 target) {
  d.Down(kLookFinger, kLookHome);
  glm::vec2 look = kLookHome;
  co_await NextFrame();
  for (int frame = 0; frame < 200; ++frame) {
    const float error = std::remainder(YawTo(walker->Owner().transform.Position(), target) - walker->Yaw(), 360.0f);
    if (std::abs(error) < 3) break;
    look.x += glm::clamp(error, -4.0f, 4.0f) / kDegreesPerShare;
    d.MoveTo(kLookFinger, look);
    co_await NextFrame();
  }
  d.Up(kLookFinger);
  co_await NextFrame();
}

Routine TiltUntil(Driver& d, std::function<bool()> done, int steps, float step, bool* reached) {
  *reached = done();
  if (*reached) co_return;
  d.Down(kLookFinger, kLookHome);
  glm::vec2 look = kLookHome;
  for (int i = 0; i < steps && !done(); ++i) {
    look.y += step;
    d.MoveTo(kLookFinger, look);
    co_await NextFrame();
  }
  d.Up(kLookFinger);
  co_await Seconds(0.3);
  *reached = done();
}

Routine LookDownUntil(Driver& d, const Object& button, int steps) {
  const Object* shown = &button;
  std::function<bool()> offered = [shown] { return shown->ActiveInHierarchy(); };
  bool reached = false;
  co_await d.StartRoutine(TiltUntil(d, offered, steps, 0.004f, &reached));
}

Routine LevelView(Driver& d, kits::FirstPersonController* walker) {
  if (std::abs(walker->Pitch()) < 3) co_return;
  d.Down(kLookFinger, kLookHome);
  glm::vec2 look = kLookHome;
  co_await NextFrame();
  float direction = walker->Pitch() > 0 ? -1.0f : 1.0f;  // which way a drag turns the view is learnt on the way
  for (int frame = 0; frame < 200 && std::abs(walker->Pitch()) >= 2; ++frame) {
    const float before = std::abs(walker->Pitch());
    look.y += direction * std::min(before, 4.0f) / kDegreesPerShare;
    d.MoveTo(kLookFinger, look);
    co_await NextFrame();
    if (std::abs(walker->Pitch()) > before + 0.01f) direction = -direction;
  }
  d.Up(kLookFinger);
  co_await NextFrame();
}

Routine WatchOpening(Driver& d) {
  co_await NextFrame();
  GameManager* hub = GameManager::Instance.Get();
  if (!hub || !hub->StartScene) co_return;
  bool over = false;
  Ref<Timeline> scene = hub->StartScene;
  std::function<bool()> handedOver = [scene] { return !scene || !scene->Owner().ActiveSelf(); };
  co_await d.StartRoutine(d.WaitFor(handedOver, 30, &over));
  co_await Seconds(0.5);
}

}  // namespace emberwood::autoplay
