// The ads test panel: accepts ads, then presses every button of the panel,
// closing each full-screen test ad it brings up.
#include <fmt/format.h>

#include "engine/ui/text.h"
#include "game/services/ad_constants.h"
#include "game/services/testing_ads.h"
#include "sdk/local/full_screen_ad_view.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

// The panel's buttons, in its order, and whether each brings up a full-screen ad.
struct Press {
  // The object name given to TapOn; for full-screen entries it names the screenshot as well.
  const char* button;
  // True makes AdsPanel fail unless an ad came up; false makes it fail if a FullScreenAdView
  // exists after the press.
  bool fullScreen;
};
// Order matters: the "banners" shot is taken right after "Mobile rectangle Button", and the
// buttons hiding the mobile ads come last.
constexpr Press kPresses[] = {
    {"Banner Button", false},
    {"Hide banner Button", false},
    {"Rectangle Button", false},
    {"Hide rectangle Button", false},
    {"Mobile banner Button", false},
    {"Mobile rectangle Button", false},
    {"Rewarded ready? Button", false},
    {"Rewarded Button", true},
    {"Interstitial Button", true},
    {"Mobile interstitial Button", false},
    {"Mobile rewarded Button", false},
    {"Mobile static Button", false},
    {"Mobile rewarded int. Button", false},
    {"Hide mobile banner Button", false},
    {"Hide mobile rect. Button", false},
};

/// Rates three stars (the dialog only closes), then, asked again, five (on to the store).
Routine RateTwice(Driver& d, bool* done) {
  World& world = d.GetWorld();
  *done = false;
  bool ok = false;
  // Star names count from zero: "2" is the third star and "4" the fifth, as the shot names show.
  for (const char* star : {"2", "4"}) {
    co_await d.StartRoutine(TapOn(d, "Rate dialog Button", &ok));
    if (!ok) co_return;
    // Real seconds, because the open dialog is expected to hold timeScale at 0, where a wait in
    // game time would not run out.
    co_await RealSeconds(0.5);
    if (world.time.timeScale != 0) {
      d.Fail("the rating dialog left the game running");
      co_return;
    }
    co_await d.StartRoutine(TapOn(d, star, &ok));
    if (!ok) co_return;
    d.Shot(std::string(star) == "2" ? "three-stars" : "five-stars");
    co_await d.StartRoutine(TapOn(d, "RateButton", &ok));
    if (!ok) co_return;
    co_await RealSeconds(0.5);
    // Both must hold before the next round: game time back at 1 and the dialog gone, since the
    // loop then opens it afresh from the panel.
    if (world.time.timeScale != 1 || FindShown(world, "RateButton")) {
      d.Fail("the rating dialog did not close and give the time back");
      co_return;
    }
  }
  *done = true;
}

Routine AdsPanel(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await RealSeconds(1);
  // Consent is answered first; only then does the script wait for the panel's scene.
  co_await d.StartRoutine(AnswerConsent(d, true, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(WaitScene(d, "AdsPanel", 10, &ok));
  if (!ok) co_return;
  co_await Seconds(12);  // the services start; the pacing delay of the first interstitial runs out
  d.Shot("panel");
  for (const Press& press : kPresses) {
    co_await d.StartRoutine(TapOn(d, press.button, &ok));
    if (!ok) co_return;
    // Gives the press time to show its effect before the checks below look for an ad.
    co_await RealSeconds(2);
    if (press.fullScreen) {
      bool shown = false;
      const std::string shot = fmt::format("{}", press.button);
      d.Shot(shot);
      // `shown` starts false and tells afterwards whether there was an ad to close, so a button
      // that brings up nothing fails the script here.
      co_await d.StartRoutine(CloseAd(d, 3, 5.5f, &shown));
      if (!shown) {
        d.Fail(fmt::format("'{}' brought up no ad", press.button));
        co_return;
      }
      co_await RealSeconds(1);
    } else if (world.FindObjectOfType<sdk::FullScreenAdView>()) {
      d.Fail(fmt::format("'{}' covered the screen", press.button));
      co_return;
    }
    if (std::string(press.button) == "Mobile rectangle Button") d.Shot("banners");
  }
  co_await d.StartRoutine(RateTwice(d, &ok));
  if (!ok) co_return;
  // Checked only after both rounds: the five-star answer must have turned the rating menu off for
  // good.
  if (AdConstants::shouldDisplayRateMenu()) {
    d.Fail("five stars were not kept as rated");
    co_return;
  }
  TestingAds* panel = world.FindObjectOfType<TestingAds>();
  // For the log only: a missing panel or text prints as an empty string and does not fail the run.
  d.Say(fmt::format("last log line: {}", panel && panel->debugText ? panel->debugText->text : ""));
  d.Shot("after-every-button");
  d.Succeed();
}

// The values fill Script's fields in order: name, mode, goal, a limit of 240 game seconds, and the
// routine. The start scene stays empty, so the run begins at the first scene of the build list.
const RegisterScript kAdsPanel({"ads-panel", "ads-panel", "pressed every button of the ads test panel", 240, AdsPanel});

}  // namespace
}  // namespace emberwood::autoplay
