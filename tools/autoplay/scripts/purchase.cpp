// From launch: buys the removal of ads with the menu's cart, then sees no
// banner, rectangle, ad break or app-open ad in the menu and the forest, also
// after a fresh start and a relaunch; with the save deleted, the settings'
// restore brings the purchase back.
#include <fmt/format.h>

#include "engine/prefs/prefs.h"
#include "game/services/ad_constants.h"
#include "game/services/admob_ad_controller.h"
#include "game/services/show_ad.h"
#include "sdk/local/full_screen_ad_view.h"
#include "sdk/local/store_dialog.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

bool AnyAdOnScreen(World& world) {
  AdmobAdController* ads = AdmobAdController::Instance.Get();
  return (ads && (ads->IsAdmobBannerAvailable() || ads->IsAdmobNativeBannerAvailable())) ||
         world.FindObjectOfType<sdk::FullScreenAdView>() || world.FindObjectOfType<ShowAd>();
}

/// Pauses and resumes; with ads removed no break may follow.
Routine PauseAndResume(Driver& d, bool* clean) {
  World& world = d.GetWorld();
  bool ok = false;
  *clean = false;
  co_await d.StartRoutine(TapObject(d, FindIcon(world, Icon::Pause), &ok));
  co_await RealSeconds(2);
  if (AnyAdOnScreen(world)) co_return;
  co_await d.StartRoutine(TapOn(d, "Resume Button", &ok));
  co_await Seconds(3);
  *clean = ok && !AnyAdOnScreen(world);
}

Routine Purchase(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await RealSeconds(1);
  co_await d.StartRoutine(AnswerConsent(d, true, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(WaitScene(d, "MainMenu", 20, &ok));
  if (!ok) co_return;
  co_await RealSeconds(3);
  if (FindShown(world, "LookAround")) co_await d.StartRoutine(TapOn(d, "LookAround", &ok));
  co_await RealSeconds(2);
  d.Shot("menu-with-banner");

  co_await d.StartRoutine(TapOn(d, "RemoveAds", &ok));
  if (!ok) co_return;
  co_await RealSeconds(1);
  auto* dialog = world.FindObjectOfType<sdk::StoreDialog>();
  if (!dialog) {
    d.Fail("the cart opened no store dialog");
    co_return;
  }
  d.Shot("store-dialog");
  co_await d.StartRoutine(TapObject(d, &dialog->buy->Owner(), &ok));
  co_await RealSeconds(2);
  if (world.Get<Prefs>().GetInt("Remove_Ads") != 1 || AdConstants::shouldDisplayAds() || AnyAdOnScreen(world) ||
      FindShown(world, "RemoveAds")) {
    d.Fail("the purchase did not take the ads and the cart away");
    co_return;
  }
  d.Shot("menu-without-ads");

  co_await d.StartRoutine(IntoTheGame(d, &ok));
  if (!ok) co_return;
  co_await Seconds(3);
  bool clean = false;
  co_await d.StartRoutine(PauseAndResume(d, &clean));
  if (!clean) {
    d.Fail("an ad showed in the forest after the purchase");
    co_return;
  }
  d.Shot("forest-without-ads");

  // A fresh start wipes the save but not what was paid for.
  co_await d.StartRoutine(TapObject(d, FindIcon(world, Icon::Pause), &ok));
  co_await d.StartRoutine(TapOn(d, "Fresh Start Button", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(TapOn(d, "Delete Save Button", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(WaitScene(d, "Loading", 5, &ok));
  co_await d.StartRoutine(WaitScene(d, "GamePlay", 30, &ok));
  if (!ok) co_return;
  co_await Seconds(4);
  co_await d.StartRoutine(PauseAndResume(d, &clean));
  if (!clean || AdConstants::shouldDisplayAds()) {
    d.Fail("ads came back after a fresh start");
    co_return;
  }
  d.Shot("fresh-start-without-ads");

  // Back in the menu, the settings' restore asks the store again.
  co_await d.StartRoutine(TapObject(d, FindIcon(world, Icon::Pause), &ok));
  co_await d.StartRoutine(TapOn(d, "Menu Button", &ok));
  co_await d.StartRoutine(WaitScene(d, "MainMenu", 30, &ok));
  if (!ok) co_return;
  co_await RealSeconds(2);
  if (FindShown(world, "LookAround")) co_await d.StartRoutine(TapOn(d, "LookAround", &ok));
  co_await d.StartRoutine(TapOn(d, "Settings Button", &ok));
  if (!ok) co_return;
  d.Shot("settings-restore");
  co_await d.StartRoutine(TapOn(d, "Restore Purchases", &ok));
  if (!ok) co_return;
  co_await RealSeconds(2);
  if (AdConstants::shouldDisplayAds() || AnyAdOnScreen(world)) {
    d.Fail("the restore brought the ads back");
    co_return;
  }
  d.Succeed();
}

/// A later launch: the menu comes up with no ad and no cart.
Routine Relaunched(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(WaitScene(d, "MainMenu", 30, &ok));
  if (!ok) co_return;
  co_await RealSeconds(5);  // time for a banner to load, were one asked for
  if (AdConstants::shouldDisplayAds() || AnyAdOnScreen(world) || FindShown(world, "RemoveAds")) {
    d.Fail("ads came back after a relaunch");
    co_return;
  }
  d.Shot("relaunch-without-ads");
  d.Succeed();
}

/// A launch after the save was deleted: the ads are back until the store's record restores the purchase.
Routine RestoredAfterDeletion(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(WaitScene(d, "MainMenu", 30, &ok));
  if (!ok) co_return;
  co_await RealSeconds(5);
  if (!AdConstants::shouldDisplayAds()) {
    d.Fail("the deleted save still held the purchase");
    co_return;
  }
  if (FindShown(world, "LookAround")) co_await d.StartRoutine(TapOn(d, "LookAround", &ok));
  d.Shot("save-deleted-ads-back");
  co_await d.StartRoutine(TapOn(d, "Settings Button", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(TapOn(d, "Restore Purchases", &ok));
  if (!ok) co_return;
  co_await RealSeconds(2);
  if (AdConstants::shouldDisplayAds() || AnyAdOnScreen(world) || world.Get<Prefs>().GetInt("Remove_Ads") != 1) {
    d.Fail("the restore did not bring the purchase back");
    co_return;
  }
  d.Shot("restored");
  d.Succeed();
}

Script PurchaseScript() {
  Script script{"purchase", "forest",
                "bought the removal of ads, met no ad in the menu or the forest, also after a fresh start and a "
                "relaunch, and restored it after the save was deleted",
                300, Purchase};
  script.relaunches = {{false, Relaunched}, {true, RestoredAfterDeletion}};
  return script;
}

const RegisterScript kPurchase(PurchaseScript());

}  // namespace
}  // namespace emberwood::autoplay
