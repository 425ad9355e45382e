#include "game/services/my_ads_functions.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/gameplay/game_manager.h"

using namespace ember;

void MyAdsFunctions::Awake() {
  if (!instance) instance = Ref<MyAdsFunctions>(this);
}

void MyAdsFunctions::OnEnable() { canShowRewarded = true; }

void MyAdsFunctions::FixedUpdate() {
  if (!adTimerStart) return;
  const size_t index = static_cast<size_t>(std::clamp(adTimerMAXCounter, 0, 3));
  if (adTimer < static_cast<float>(adTimerMAX[index])) adTimer += GetWorld().time.fixedDeltaTime;
  if (adTimer >= static_cast<float>(adTimerMAX[index])) {
    adTimer = 0;
    adTimerStart = false;
    ShowInterstitialAd(true);
  }
}

void MyAdsFunctions::ShowInterstitialAd(bool /*timerAd*/) {
  if (GameManager::Instance && GameManager::Instance->IsNight && !IsNightAd) return;
  // With an interstitial ready this is where the ad break would be made; none ever is yet.
  if (!IsInterstitialAdAvailable()) adTimer = 0;
}

void MyAdsFunctions::ShowRewardedAd() {
  if (!canShowRewarded) return;  // the open dialog answers when it closes
  if (!IsInternetAvailable()) {
    DontRewardUser();
    StartRoutine(ShowDialogue(internetNotAvailable));
  } else if (IsRewardedAdAvailable()) {
    ShowRewarded();
  } else if (showInterstitialIfRewardedNotAvailable && IsInterstitialAdAvailable()) {
    ShowInterstitial();
    RewardUser();
  } else {
    DontRewardUser();
    StartRoutine(ShowDialogue(rewardedAdNotAvailable));
  }
}

void MyAdsFunctions::RewardedAdNotAvailable() {
  StartRoutine(ShowDialogue(IsInternetAvailable() ? rewardedAdNotAvailable : internetNotAvailable));
}

void MyAdsFunctions::FirebaseEvent(const std::string& name) { Log::Debug("analytics event {}", name); }

void MyAdsFunctions::Answer(bool give) {
  const std::string& scene = GetWorld().ActiveSceneName();
  if (scene == mainMenuSceneName) return;
  if (scene == gameplaySceneName && GameManager::Instance) GameManager::Instance->GiveRewardAfterAd(give);
}

Routine MyAdsFunctions::ShowDialogue(std::string dialogTemplate) {
  if (myDialogue || dialogTemplate.empty()) co_return;
  canShowRewarded = false;
  myDialogue = GetWorld().Instantiate(dialogTemplate);
  co_await Seconds(10);
  if (myDialogue) GetWorld().Destroy(*myDialogue);
  canShowRewarded = true;
  DontRewardUser();
}
