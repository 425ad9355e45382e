/*
 * Runs two countdowns that end in an ad request, each started by enabling its component. ShowAd
 * makes its request once, guarded by timerAdShowed, and destroys its object after a further wait.
 * AdLLoader only deactivates its object, so enabling it again counts anew.
 */
#include "game/services/show_ad.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/my_ads_functions.h"

using namespace ember;

void ShowAd::OnEnable() { StartRoutine(Countdown()); }

Routine ShowAd::Countdown() {
  for (int seconds = 3; seconds > 0; --seconds) {
    if (showAdText) showAdText->SetText(fmt::format("AD BREAK\nIN {}", seconds));
    co_await Seconds(0.5);
  }
  SHOWAD();
  co_await Seconds(5);
  GetWorld().Destroy(Owner());
}

void ShowAd::SHOWAD() {
  if (!Owner().Children().empty()) Owner().Children().front()->SetActive(false);
  if (timerAdShowed) return;
  timerAdShowed = true;
  MyAdsFunctions* ads = MyAdsFunctions::instance.Get();
  if (!ads) return;
  // The step stops at the last entry of adTimerMAX: with three entries the counter goes 0, 1, 2
  // and then stays at 2.
  ads->adTimerMAXCounter = std::min(ads->adTimerMAXCounter + 1, static_cast<int>(ads->adTimerMAX.size()) - 1);
  Log::Debug("Ad_Timer_MAX_Counter = {}", ads->adTimerMAXCounter);
  if (timerAd) {
    ads->adTimer = 0;
    ads->adTimerStart = true;
  }
  ads->ShowInterstitial();
}

void AdLLoader::OnEnable() { StartRoutine(Countdown()); }

Routine AdLLoader::Countdown() {
  co_await Seconds(1);
  for (int seconds = 3; seconds > 0; --seconds) {
    if (TimerForAd) TimerForAd->SetText(fmt::format("Showing Ad in {}....", seconds));
    co_await Seconds(1);
  }
  if (MyAdsFunctions::instance) MyAdsFunctions::instance->ShowInterstitialAd(true);
  Owner().SetActive(false);
}
