// From launch: agrees to ads, plays into the forest, and earns rewards by
// rewarded ads from the axe slots: one ad closed early gives nothing, one
// watched to the end counts toward the axe. Then a pause and resume meets the
// ad break's countdown and its interstitial.
#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/game_manager.h"
#include "game/services/show_ad.h"
#include "sdk/local/full_screen_ad_view.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

constexpr int kRewardedAxe = 2;  // the first axe slot won by ads

int AxeViews(World& world) { return world.Get<Prefs>().GetInt(fmt::format("AxeAdCount{}", kRewardedAxe)); }

/// Opens the axe slots and taps the rewarded axe; the ad should come up.
Routine AskForTheAxe(Driver& d, bool* asked) {
  GameManager* hub = GameManager::Instance.Get();
  *asked = false;
  bool ok = false;
  if (!hub->AxeChangeBtn->ActiveInHierarchy()) {  // the slots open from the axe in hand
    co_await d.StartRoutine(TapObject(d, hub->AxeToggleBtn.Get(), &ok));
    co_await Seconds(1);
  }
  if (!hub->AxeInventoryPnl->ActiveSelf()) co_await d.StartRoutine(TapObject(d, hub->AxeChangeBtn.Get(), &ok));
  co_await d.StartRoutine(TapObject(d, hub->AxeInventory[kRewardedAxe].Get(), &ok));
  *asked = ok;
}

Routine Rewards(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await RealSeconds(1);
  d.Shot("consent");
  co_await d.StartRoutine(AnswerConsent(d, true, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(IntoTheGame(d, &ok));
  if (!ok) co_return;
  co_await Seconds(3);  // the video loads while the player looks around
  GameManager* hub = GameManager::Instance.Get();
  if (!hub || !hub->AxeChangeBtn || hub->AxeInventory.size() <= kRewardedAxe) {
    d.Fail("no hub with its axe slots");
    co_return;
  }
  d.Shot("in-the-forest");

  // Closed before the count runs out: no reward.
  const int before = AxeViews(world);
  co_await d.StartRoutine(AskForTheAxe(d, &ok));
  bool shown = false;
  co_await d.StartRoutine(CloseAd(d, 5, 1.5f, &shown));
  if (!shown) {
    d.Fail("the rewarded ad did not come up");
    co_return;
  }
  co_await RealSeconds(1);
  if (AxeViews(world) != before || hub->rewardedBtnClicked) {
    d.Fail("an ad closed early still counted, or left the request open");
    co_return;
  }
  d.Say("closed one ad early: nothing given");

  // Watched to the end: one view toward the axe.
  co_await RealSeconds(1.5);
  co_await d.StartRoutine(AskForTheAxe(d, &ok));
  co_await RealSeconds(2.5);
  d.Shot("rewarded-ad");
  co_await d.StartRoutine(CloseAd(d, 5, 3.5f, &shown));
  co_await RealSeconds(1);
  if (!shown || AxeViews(world) != before + 1) {
    d.Fail(fmt::format("a watched ad gave no view toward the axe ({} views)", AxeViews(world)));
    co_return;
  }
  d.Shot("axe-view-earned");
  bool closed = false;
  co_await d.StartRoutine(TapObject(d, hub->AxeChangeBtn.Get(), &closed));

  // A pause and resume: the ad break counts down, then its interstitial takes the screen.
  co_await Seconds(12);  // past the pacing delay since the last full-screen ad
  co_await d.StartRoutine(TapObject(d, FindIcon(world, Icon::Pause), &ok));
  co_await d.StartRoutine(TapOn(d, "Resume Button", &ok));
  if (!ok) co_return;
  std::function<bool()> counting = [&world] { return world.FindObjectOfType<ShowAd>() != nullptr; };
  bool reached = false;
  co_await d.StartRoutine(d.WaitFor(counting, 2, &reached));
  if (!reached) {
    d.Fail("no ad break after the resume");
    co_return;
  }
  co_await Seconds(0.3f);
  d.Shot("ad-break");
  co_await d.StartRoutine(CloseAd(d, 5, 1, &shown));
  if (!shown) {
    d.Fail("the ad break showed no interstitial");
    co_return;
  }
  co_await Seconds(1);
  if (world.time.timeScale != 1) {
    d.Fail("the game did not run again after the interstitial");
    co_return;
  }
  d.Shot("back-to-play");
  d.Succeed();
}

const RegisterScript kRewards({"rewards", "forest",
                               "accepted ads, earned an axe view by a rewarded ad after closing one early, and met an "
                               "ad break",
                               240, Rewards});

}  // namespace
}  // namespace emberwood::autoplay
