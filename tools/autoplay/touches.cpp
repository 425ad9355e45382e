/*
 * Finds shown interface elements by name or icon and presses them as a finger would, and builds
 * the longer trips through ads, menus and levels out of those presses. The finders walk the world
 * and return null when nothing fits. The routines turn an element's drawn box into a share of the
 * screen, tap there and wait in unscaled time. Results come back through bool pointers, which are
 * cleared first and must outlive the awaited routine. Some routines also fail the script
 * themselves, so a caller that reads false often just has to stop.
 */
#include "tools/autoplay/touches.h"

#include <fmt/format.h>

#include <array>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/icon_image.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "sdk/local/full_screen_ad_view.h"
#include "tools/autoplay/moves.h"

namespace emberwood::autoplay {
using namespace ember;

namespace {
// Searches depth first, without testing `under` itself. A hidden child is skipped with everything
// below it.
Object* FindShownUnder(const Object& under, const std::string& name) {
  for (Object* child : under.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    if (child->Name() == name) return child;
    if (Object* found = FindShownUnder(*child, name)) return found;
  }
  return nullptr;
}

/// On the screen and not covered: a finger on its middle would land on it.
bool OnScreen(World& world, const Button& button) {
  const auto* rect = button.GetComponent<UiRect>();
  if (!rect) return false;
  const glm::vec2 at = rect->DrawnRect().Center();
  const glm::vec2 screen = world.Get<Input>().ScreenSize();
  if (at.x < 0 || at.y < 0 || at.x >= screen.x || at.y >= screen.y) return false;
  const Graphic* hit = world.Get<Ui>().Raycast(at);
  // The hit may be a graphic on the button or on one of its descendants, such as its icon. Any
  // other graphic on top means the button is covered.
  return hit && (&hit->Owner() == &button.Owner() || hit->Owner().IsChildOf(button.Owner()));
}
/// Polls `condition` each frame for `seconds` of real time.
Routine WaitReal(Driver& d, std::function<bool()> condition, float seconds, bool* reached) {
  const double until = d.GetWorld().time.unscaledTime + seconds;
  *reached = false;
  // The condition is tested before the first wait, so one that already holds costs no frame.
  while (d.GetWorld().time.unscaledTime < until) {
    if (condition()) {
      *reached = true;
      co_return;
    }
    co_await NextFrame();
  }
}
}  // namespace

Object* FindShown(World& world, const std::string& name) {
  for (Object* root : world.Roots())
    if (root->ActiveInHierarchy()) {
      // Roots are compared here because FindShownUnder looks only below the object it is given.
      if (root->Name() == name) return root;
      if (Object* found = FindShownUnder(*root, name)) return found;
    }
  return nullptr;
}

Object* FindIcon(World& world, Icon icon) {
  for (IconImage* image : world.FindObjectsOfType<IconImage>())
    if (image->icon == icon)
      if (Object* parent = image->Owner().Parent(); parent && parent->GetComponent<Button>()) return parent;
  return nullptr;
}

Button* FindIconButton(World& world, Icon icon) {
  for (IconImage* image : world.FindObjectsOfType<IconImage>()) {
    if (image->icon != icon) continue;
    // Only the glyph's direct parent counts as its button; PanelCloseButton climbs further.
    Object* parent = image->Owner().Parent();
    Button* button = parent ? parent->GetComponent<Button>() : nullptr;
    if (button && button->IsInteractable() && OnScreen(world, *button)) return button;
  }
  return nullptr;
}

std::vector<Button*> PressableButtons(World& world) {
  std::vector<Button*> found;
  for (Button* button : world.FindObjectsOfType<Button>())
    if (button->IsInteractable() && OnScreen(world, *button)) found.push_back(button);
  return found;
}

glm::vec2 ShareOf(World& world, const Object& element) {
  const auto* rect = element.GetComponent<UiRect>();
  // Without a box the answer is the middle of the screen, so a tap there would land on whatever is
  // drawn in it. TapObject refuses to tap in that case.
  if (!rect) return glm::vec2(0.5f);
  return rect->DrawnRect().Center() / world.Get<Input>().ScreenSize();
}

Object* PanelCloseButton(const Object& panel) {
  for (IconImage* glyph : panel.GetComponentsInChildren<IconImage>())
    if (glyph->icon == Icon::Close)
      for (Object* o = &glyph->Owner(); o; o = o->Parent())
        if (o->GetComponent<Button>()) return o;
  return nullptr;
}

// A null target or one without a box leaves `done` false and does not fail the script; that is
// left to the caller. True means the tap was made, not that anything answered it.
Routine TapObject(Driver& d, Object* target, bool* done) {
  *done = false;
  auto* rect = target ? target->GetComponent<UiRect>() : nullptr;
  if (!rect) co_return;
  const glm::vec2 at = rect->DrawnRect().Center() / d.GetWorld().Get<Input>().ScreenSize();
  co_await d.StartRoutine(d.Tap(at));
  co_await RealSeconds(0.4);  // let the screen settle
  *done = true;
}

Routine TapOn(Driver& d, const char* label, bool* done, float seconds) {
  // The coroutine keeps its own copy of the label, and so does the lambda below, so neither relies
  // on the caller's pointer across the waits.
  const std::string name = label;
  World& world = d.GetWorld();
  *done = false;
  co_await RealSeconds(0.1);  // the last picture is drawn before the finger lands
  bool reached = false;
  std::function<bool()> shown = [&world, name] { return FindShown(world, name) != nullptr; };
  co_await d.StartRoutine(WaitReal(d, shown, seconds, &reached));
  // The element is looked up afresh after the wait. If none showed, TapObject gets null and leaves
  // `done` false, so a timeout ends in the failure below.
  co_await d.StartRoutine(TapObject(d, FindShown(world, name), done));
  if (!*done) d.Fail(fmt::format("no '{}' on the screen", name));
}

Routine WaitScene(Driver& d, const char* sceneName, float seconds, bool* reached) {
  const std::string scene = sceneName;
  World& world = d.GetWorld();
  const double until = world.time.unscaledTime + seconds;
  *reached = false;
  while (world.time.unscaledTime < until) {
    // The scene is checked before the ad, so an ad that is up when the scene is reached stays open
    // for the caller.
    if (world.ActiveSceneName() == scene) {
      *reached = true;
      co_return;
    }
    if (world.FindObjectOfType<sdk::FullScreenAdView>()) {
      bool closed = false;
      co_await d.StartRoutine(CloseAd(d, 1, 0.5f, &closed));
    }
    co_await NextFrame();
  }
  d.Fail(fmt::format("never reached the scene {}", scene));
}

Routine AnswerConsent(Driver& d, bool accept, bool* done) {
  co_await d.StartRoutine(TapOn(d, accept ? "AcceptButton" : "RefuseButton", done, 8));
}

// No ad within `seconds` is not a failure: `shown` is false and the routine ends. Once an ad has
// come, `shown` stays true even if closing it fails.
Routine CloseAd(Driver& d, float seconds, float watch, bool* shown) {
  World& world = d.GetWorld();
  std::function<bool()> up = [&world] { return world.FindObjectOfType<sdk::FullScreenAdView>() != nullptr; };
  co_await d.StartRoutine(WaitReal(d, up, seconds, shown));
  if (!*shown) co_return;
  co_await RealSeconds(watch);
  // Looked up again, since the ad may have gone during the watch and the earlier find kept no
  // pointer.
  sdk::FullScreenAdView* ad = world.FindObjectOfType<sdk::FullScreenAdView>();
  Object* close = ad ? FindShownUnder(ad->Owner(), "CloseButton") : nullptr;
  bool tapped = false;
  co_await d.StartRoutine(TapObject(d, close, &tapped));
  if (!tapped) d.Fail("the test ad had no close button to tap");
}

// Never returns, so start it without co_await; awaiting it would hold the script here for good.
Routine DismissAds(Driver& d) {
  World& world = d.GetWorld();
  for (;;) {
    co_await RealSeconds(0.5);
    sdk::FullScreenAdView* ad = world.FindObjectOfType<sdk::FullScreenAdView>();
    Object* close = ad ? FindShownUnder(ad->Owner(), "CloseButton") : nullptr;
    if (!close || watchingVideo) continue;
    d.Say("closing a full-screen ad");
    bool tapped = false;
    co_await d.StartRoutine(TapObject(d, close, &tapped));
  }
}

Routine ReachMenu(Driver& d, float seconds, bool* reached) {
  World& world = d.GetWorld();
  *reached = false;
  const double until = world.time.unscaledTime + seconds;
  while (world.time.unscaledTime < until) {
    if (world.ActiveSceneName() == "MainMenu") {
      *reached = true;
      co_return;
    }
    Button* next = nullptr;
    // The first icon with a pressable button wins, and one button is pressed per pass. With only
    // Pause in reach it is pressed, and a Home button that this brings up is taken on the next
    // pass.
    for (Icon icon : {Icon::Home, Icon::Pause, Icon::Close})
      if (!next) next = FindIconButton(world, icon);
    if (next) co_await d.StartRoutine(d.Tap(ShareOf(world, next->Owner())));
    co_await RealSeconds(0.6);
  }
  d.Fail(fmt::format("could not get back to the menu from '{}'", world.ActiveSceneName()));
}

namespace {

/// The road into the game, up to the level behind `levelButton`.
Routine IntoLevelNamed(Driver& d, std::string levelButton, bool* done, const char* shot, bool watchOpening) {
  const std::string picture = shot ? shot : "";
  World& world = d.GetWorld();
  *done = false;
  bool ok = false;
  std::function<bool()> asked = [&world] {
    return world.ActiveSceneName() == "MainMenu" || FindShown(world, "AcceptButton") != nullptr;
  };
  // The result is not read: on a timeout the WaitScene below waits again and fails the script.
  co_await d.StartRoutine(WaitReal(d, asked, 20, &ok));
  if (FindShown(world, "AcceptButton")) {
    co_await d.StartRoutine(AnswerConsent(d, true, &ok));
    if (!ok) co_return;
  }
  co_await d.StartRoutine(WaitScene(d, "MainMenu", 20, &ok));
  if (!ok) co_return;
  co_await RealSeconds(1.5);
  bool ad = false;  // a returning player may be met by an app-open ad
  co_await d.StartRoutine(CloseAd(d, 1, 0.5f, &ad));
  if (!picture.empty()) d.Shot(picture);
  // Tested first because TapOn would fail the script when this screen is absent.
  if (FindShown(d.GetWorld(), "LookAround")) {
    co_await d.StartRoutine(TapOn(d, "LookAround", &ok));
    if (!ok) co_return;
  }
  const std::array<std::string, 3> buttons = {"Play Button", levelButton, "Start Button"};
  for (const std::string& button : buttons) {
    co_await d.StartRoutine(TapOn(d, button.c_str(), &ok));
    if (!ok) co_return;
    // The address test works because `button` is a reference into the array; a copy would never
    // match and the first wait would shrink to 1 second.
    co_await RealSeconds(&button == &buttons[0] ? 2.5f : 1);  // the level buttons pop in one by one
  }
  co_await d.StartRoutine(WaitScene(d, "GamePlay", 30, &ok));
  if (ok && watchOpening) co_await d.StartRoutine(WatchOpening(d));
  *done = ok;
}

}  // namespace

Routine IntoTheGame(Driver& d, bool* done, const char* shot, bool watchOpening) {
  std::string first = "Level 1";  // named: a temporary string inside co_await is freed twice by GCC 12
  co_await d.StartRoutine(IntoLevelNamed(d, first, done, shot, watchOpening));
}

Routine IntoLevel(Driver& d, int level, bool* done) {
  // Level 3 looks for "Level 3". The number is not checked here; one without a shown button fails
  // in TapOn.
  std::string button = fmt::format("Level {}", level);
  co_await d.StartRoutine(IntoLevelNamed(d, button, done, nullptr, false));
}

}  // namespace emberwood::autoplay
