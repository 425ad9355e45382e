// From launch through the menu's screens: the first-entry screen, the
// profile (a new avatar and name), the settings, the level screen and its
// mission panel, then the loading screen into the game.
#include <fmt/format.h>

#include <functional>
#include <string>

#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_rect.h"
#include "tools/autoplay/driver.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

const std::string kName = "Ash";
constexpr int kAvatar = 2;

Object* FindShown(const Object& under, const std::string& name) {
  for (Object* child : under.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    if (child->Name() == name) return child;
    if (Object* found = FindShown(*child, name)) return found;
  }
  return nullptr;
}

Object* FindShown(World& world, const std::string& name) {
  for (Object* root : world.Roots())
    if (root->ActiveInHierarchy()) {
      if (root->Name() == name) return root;
      if (Object* found = FindShown(*root, name)) return found;
    }
  return nullptr;
}

/// Taps the middle of a shown element, found by name; false when none is shown.
/// Names come as plain pointers: no string temporary sits in a co_await.
Routine TapOn(Driver& d, const char* label, bool* done) {
  const std::string name = label;
  World& world = d.GetWorld();
  *done = false;
  co_await Seconds(0.1);  // the last picture is drawn before the finger lands
  bool reached = false;
  // Named first: a temporary holding a string inside co_await is freed twice by GCC 12.
  std::function<bool()> shown = [&world, name] { return FindShown(world, name) != nullptr; };
  co_await d.StartRoutine(d.WaitFor(shown, 5, &reached));
  Object* target = FindShown(world, name);
  auto* rect = target ? target->GetComponent<UiRect>() : nullptr;
  if (!rect) {
    d.Fail(fmt::format("no '{}' on the screen", name));
    co_return;
  }
  const glm::vec2 at = rect->DrawnRect().Center() / world.Get<Input>().ScreenSize();
  co_await d.StartRoutine(d.Tap(at));
  co_await Seconds(0.4);  // let the screen settle, as a player would look
  *done = true;
}

Routine WaitScene(Driver& d, const char* sceneName, float seconds, bool* reached) {
  const std::string scene = sceneName;
  World& world = d.GetWorld();
  std::function<bool()> there = [&world, scene] { return world.ActiveSceneName() == scene; };
  co_await d.StartRoutine(d.WaitFor(there, seconds, reached));
  if (!*reached) d.Fail(fmt::format("never reached the scene {}", scene));
}

Routine Menu(Driver& d) {
  World& world = d.GetWorld();
  Input& input = world.Get<Input>();
  bool ok = false;
  co_await Seconds(1);
  d.Shot("splash");
  co_await d.StartRoutine(WaitScene(d, "MainMenu", 12, &ok));
  if (!ok) co_return;
  co_await Seconds(1.5);
  d.Shot("welcome");
  co_await d.StartRoutine(TapOn(d, "LookAround", &ok));
  if (!ok) co_return;
  d.Shot("main");

  co_await d.StartRoutine(TapOn(d, "Profile Button", &ok));
  if (!ok) co_return;
  const std::string avatarButton = fmt::format("Avatar {}", kAvatar + 1);
  co_await d.StartRoutine(TapOn(d, avatarButton.c_str(), &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(TapOn(d, "Edit Name", &ok));
  if (!ok) co_return;
  auto* field = world.FindObjectOfType<TextField>();
  if (!field || !field->IsFocused()) {
    d.Fail("the name field did not take the typing");
    co_return;
  }
  // The phone's keyboard: rub out the old name, type the new one, press done.
  while (!field->GetText().empty()) {
    input.InjectKeyDown(Key::Backspace);
    co_await NextFrame();
    input.InjectKeyUp(Key::Backspace);
    co_await NextFrame();
  }
  input.InjectText(kName);
  co_await NextFrame();
  input.InjectKeyDown(Key::Enter);
  co_await NextFrame();
  input.InjectKeyUp(Key::Enter);
  co_await Seconds(0.5);
  d.Shot("profile");
  co_await d.StartRoutine(TapOn(d, "Close Profile", &ok));
  if (!ok) co_return;

  co_await d.StartRoutine(TapOn(d, "Settings Button", &ok));
  if (!ok) co_return;
  d.Shot("settings");
  co_await d.StartRoutine(TapOn(d, "Close Settings", &ok));
  if (!ok) co_return;

  co_await d.StartRoutine(TapOn(d, "Play Button", &ok));
  if (!ok) co_return;
  co_await Seconds(2.5);  // the level buttons pop in
  d.Shot("levels");
  co_await d.StartRoutine(TapOn(d, "Level 1", &ok));
  if (!ok) co_return;
  d.Shot("mission");
  co_await d.StartRoutine(TapOn(d, "Start Button", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(WaitScene(d, "Loading", 3, &ok));
  if (!ok) co_return;
  co_await Seconds(3);
  d.Shot("loading");
  co_await d.StartRoutine(WaitScene(d, "GamePlay", 10, &ok));
  if (!ok) co_return;
  co_await Seconds(1);
  d.Shot("game");

  Prefs& prefs = world.Get<Prefs>();
  if (prefs.GetString("PlayerName") != kName || prefs.GetInt("SelectedAvatar") != kAvatar) {
    d.Fail(fmt::format("the profile was not kept: name '{}', avatar {}", prefs.GetString("PlayerName"),
                       prefs.GetInt("SelectedAvatar")));
    co_return;
  }
  // The pause button belongs to the gameplay HUD; until it is there the
  // script ends on entering the game.
  d.Succeed();
}

const RegisterScript kMenu({"menu", "forest", "went through the menu, changed avatar and name, entered the game", 120,
                            Menu});

}  // namespace
}  // namespace emberwood::autoplay
