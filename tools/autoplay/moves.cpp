#include "tools/autoplay/moves.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/animation/timeline.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/icon_image.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/game_manager.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"

namespace emberwood::autoplay {
using namespace ember;

glm::vec2 ShareOf(Driver& d, const Object& element) {
  const ScreenRect r = element.GetComponent<UiRect>()->DrawnRect();
  return r.Center() / d.Pixels({1, 1});
}

float YawTo(glm::vec3 from, glm::vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

glm::vec3 OnBearing(float degrees, float radius) {
  const float a = glm::radians(degrees);
  return {radius * std::sin(a), 0, radius * std::cos(a)};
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

namespace {
Object* FindShownUnder(const Object& under, const std::string& name) {
  for (Object* child : under.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    if (child->Name() == name) return child;
    if (Object* found = FindShownUnder(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

Object* FindShown(World& world, const std::string& name) {
  for (Object* root : world.Roots())
    if (root->ActiveInHierarchy()) {
      if (root->Name() == name) return root;
      if (Object* found = FindShownUnder(*root, name)) return found;
    }
  return nullptr;
}

/// The shown button that carries `icon`.
Object* FindIcon(World& world, Icon icon) {
  for (IconImage* image : world.FindObjectsOfType<IconImage>())
    if (image->icon == icon)
      if (Object* parent = image->Owner().Parent(); parent && parent->GetComponent<Button>()) return parent;
  return nullptr;
}

/// Taps the middle of an element as drawn; false when it has no box.
Routine TapObject(Driver& d, Object* target, bool* done) {
  *done = false;
  auto* rect = target ? target->GetComponent<UiRect>() : nullptr;
  if (!rect) co_return;
  const glm::vec2 at = rect->DrawnRect().Center() / d.GetWorld().Get<Input>().ScreenSize();
  co_await d.StartRoutine(d.Tap(at));
  co_await RealSeconds(0.4);  // let the screen settle; real time, as a paused game stands still
  *done = true;
}

/// Taps the middle of a shown element, found by name; false when none is shown.
/// Names come as plain pointers: no string temporary sits in a co_await.
Routine TapOn(Driver& d, const char* label, bool* done) {
  const std::string name = label;
  World& world = d.GetWorld();
  *done = false;
  co_await RealSeconds(0.1);  // the last picture is drawn before the finger lands
  bool reached = false;
  // Named first: a temporary holding a string inside co_await is freed twice by GCC 12.
  std::function<bool()> shown = [&world, name] { return FindShown(world, name) != nullptr; };
  co_await d.StartRoutine(d.WaitFor(shown, 5, &reached));
  co_await d.StartRoutine(TapObject(d, FindShown(world, name), done));
  if (!*done) d.Fail(fmt::format("no '{}' on the screen", name));
}

Routine WaitScene(Driver& d, const char* sceneName, float seconds, bool* reached) {
  const std::string scene = sceneName;
  World& world = d.GetWorld();
  std::function<bool()> there = [&world, scene] { return world.ActiveSceneName() == scene; };
  co_await d.StartRoutine(d.WaitFor(there, seconds, reached));
  if (!*reached) d.Fail(fmt::format("never reached the scene {}", scene));
}

Routine PlayFromMenu(Driver& d, const char* shot, bool* reached) {
  const std::string picture = shot;
  bool& ok = *reached;
  co_await d.StartRoutine(WaitScene(d, "MainMenu", 15, &ok));
  if (!ok) co_return;
  co_await Seconds(1.5);
  d.Shot(picture);
  if (FindShown(d.GetWorld(), "LookAround")) {
    co_await d.StartRoutine(TapOn(d, "LookAround", &ok));
    if (!ok) co_return;
  }
  for (const char* step : {"Play Button", "Level 1", "Start Button"}) {
    co_await d.StartRoutine(TapOn(d, step, &ok));
    if (!ok) co_return;
    if (std::string_view(step) == "Play Button") co_await Seconds(2.5);  // the level buttons pop in
  }
  co_await d.StartRoutine(WaitScene(d, "GamePlay", 15, &ok));
}

}  // namespace emberwood::autoplay
