// From launch, past the consent form, through the menu's screens: the first-entry screen, the
// profile (a new avatar and name), the settings, the level screen and its
// mission panel, the loading screen into the game, then pause and back.
#include <fmt/format.h>

#include <functional>
#include <string>

#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/icon_image.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_rect.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

const std::string kName = "Ash";
constexpr int kAvatar = 2;

Routine Menu(Driver& d) {
  World& world = d.GetWorld();
  Input& input = world.Get<Input>();
  bool ok = false;
  co_await Seconds(1);
  d.Shot("consent");
  co_await d.StartRoutine(AnswerConsent(d, true, &ok));
  if (!ok) co_return;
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
  // Pause from the HUD, then back to the menu through the loading screen.
  Object* pause = FindIcon(world, Icon::Pause);
  if (!pause) {
    d.Fail("no pause button in the game");
    co_return;
  }
  co_await d.StartRoutine(TapObject(d, pause, &ok));
  if (!ok) co_return;
  d.Shot("paused");
  co_await d.StartRoutine(TapOn(d, "Menu Button", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(WaitScene(d, "Loading", 3, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(WaitScene(d, "MainMenu", 10, &ok));
  if (!ok) co_return;
  co_await Seconds(1.5);
  d.Shot("back-in-menu");
  d.Succeed();
}

const RegisterScript kMenu({"menu", "forest",
                            "went through the menu, changed avatar and name, played, paused and came back to the menu",
                            120, Menu});

}  // namespace
}  // namespace emberwood::autoplay
