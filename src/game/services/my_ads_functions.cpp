/*
 * Puts advertisements, dialogs and web links behind one component that the rest of the game
 * reaches through instance. Ad requests go to AdController, and its reward events come back
 * through the listeners added in OnEnable. Whatever the outcome, Answer passes it to the
 * GameManager, provided that the gameplay scene is active. FixedUpdate counts towards periodic
 * interstitials, while ShowDialogue blocks new rewarded requests for as long as its dialog is up.
 */
#include "game/services/my_ads_functions.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "game/gameplay/game_manager.h"
#include "game/services/ad_constants.h"
#include "game/services/ad_controller.h"
#include "game/services/app_open_ad_manager.h"
#include "game/services/iap_manager.h"
#include "game/services/show_ad.h"
#include "sdk/ad_services.h"

using namespace ember;
using BannerType = AdController::BannerAdTypes;

// The first live component becomes the instance and a later one does not replace it. Purchasing
// starts after that, because InitializePurchasing reads myProducts through instance.
void MyAdsFunctions::Awake() {
  if (!instance) {
    instance = Ref<MyAdsFunctions>(this);
    AdConstants::Attach(&GetWorld());
  }
  if (iAPManager) iAPManager->InitializePurchasing();
}

// The ids are stored in the order gave, cancel, none, and OnDisable removes them by the same
// positions, so both lists must change together.
void MyAdsFunctions::OnEnable() {
  SetURLs();
  canShowRewarded = true;
  Ref<MyAdsFunctions> self(this);
  listeners_ = {
      AdController::gaveRewardMethod.AddListener([self] { self->RewardUser(); }, "ads facade"),
      AdController::cancelRewardedAdMethod.AddListener([self] { self->DontRewardUser(); }, "ads facade"),
      // A request the core could not serve after all still gets its answer.
      AdController::noRewardedVideoMethod.AddListener([self] { self->NoRewardedVideo(); }, "ads facade"),
  };
}

// Detaches the world only if this is the registered facade and no AdController remains; otherwise
// the constants stay attached.
void MyAdsFunctions::OnDestroy() {
  if (instance.Get() == this && !AdController::instance) AdConstants::Attach(nullptr);
}

void MyAdsFunctions::OnDisable() {
  // Guards against a disable with no matching enable, when the list is empty and indexing it would
  // be invalid.
  if (listeners_.size() == 3) {
    AdController::gaveRewardMethod.RemoveListener(listeners_[0]);
    AdController::cancelRewardedAdMethod.RemoveListener(listeners_[1]);
    AdController::noRewardedVideoMethod.RemoveListener(listeners_[2]);
  }
  listeners_.clear();
}

// Counts fixed steps while the timer is on. The counter is clamped to the four thresholds: with
// the defaults, 0 waits 90 seconds and 7 is treated as 3, waiting 180. On reaching the threshold
// the timer switches itself off, so another round needs ResetAdTimer with start true.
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

void MyAdsFunctions::ShowBannerAd() {
  if (AdController::instance) AdController::instance->ShowBannerAd(BannerType::BANNER_ADMOB);
}
void MyAdsFunctions::HideBannerAd() {
  if (AdController::instance) AdController::instance->HideBannerAd(BannerType::BANNER_ADMOB);
}
void MyAdsFunctions::ShowAdaptiveBannerAd() {
  if (AdController::instance) AdController::instance->ShowBannerAd(BannerType::ADAPTIVE_ADMOB);
}
void MyAdsFunctions::HideAdaptiveBannerAd() {
  if (AdController::instance) AdController::instance->HideBannerAd(BannerType::ADAPTIVE_ADMOB);
}
void MyAdsFunctions::ShowNativeBannerAd() {
  if (AdController::instance) AdController::instance->ShowBannerAd(BannerType::MREC_ADMOB);
}
void MyAdsFunctions::HideNativeBannerAd() {
  if (AdController::instance) AdController::instance->HideBannerAd(BannerType::MREC_ADMOB);
}

void MyAdsFunctions::ShowAppOpenAd() {
  // The manager is made on first use, over the mobile ads service it needs.
  const sdk::AdServices* services = GetWorld().FindSystem<sdk::AdServices>();
  if (services && services->HasMobileAds()) AppOpenAdManager::Instance(GetWorld()).ShowAdIfAvailable();
}

// Opens the countdown and does not show the advertisement itself. The night rule leaves at once
// without touching adTimer, whereas a missing ad, removed ads or an empty template sets it back to
// zero.
void MyAdsFunctions::ShowInterstitialAd(bool timerAd) {
  if (GameManager::Instance && GameManager::Instance->IsNight && !IsNightAd) return;
  // With ads removed there is nothing to count down to.
  if (IsInterstitialAdAvailable() && AdConstants::shouldDisplayAds() && !adBreak.empty()) {
    Object& adBreakObject = GetWorld().Instantiate(adBreak);
    // Tells the countdown whether the periodic timer or a direct request opened it.
    if (ShowAd* countdown = adBreakObject.GetComponent<ShowAd>()) countdown->timerAd = timerAd;
  } else {
    adTimer = 0;
  }
}

void MyAdsFunctions::ShowInterstitial() {
  // Raised before the ad is requested, so the flag is already set when the ad takes over the
  // screen.
  AppOpenAdManagerResumeFromAds();
  if (AdController::instance) AdController::instance->ShowAd(AdController::AdType::INTERSTITIAL);
}

void MyAdsFunctions::ShowRewarded() {
  AppOpenAdManagerResumeFromAds();
  if (AdController::instance) AdController::instance->ShowAd(AdController::AdType::REWARDED);
}

// Tries the cheapest refusal first: no network, then a rewarded ad, then an interstitial in its
// place, and finally the no-ad dialog. In the rewarded case nothing is answered here; the reply
// comes later through the AdController listeners.
void MyAdsFunctions::ShowRewardedAd() {
  if (!canShowRewarded) return;  // the open dialog answers when it closes
  if (!IsInternetAvailable()) {
    DontRewardUser();
    StartRoutine(ShowDialogue(internetNotAvailable));
  } else if (IsRewardedAdAvailable()) {
    ShowRewarded();
  } else if (showInterstitialIfRewardedNotAvailable && IsInterstitialAdAvailable()) {
    ShowInterstitial();
    // The reward is given right after the interstitial is requested, because the listeners in
    // OnEnable cover rewarded ads only.
    RewardUser();
  } else {
    DontRewardUser();
    StartRoutine(ShowDialogue(rewardedAdNotAvailable));
  }
}

bool MyAdsFunctions::IsInternetAvailable() const {
  const bool reachable = GetWorld().Get<Device>().InternetReachable();
  Log::Debug("{}", reachable ? "Internet Available" : "Internet Not Available");
  return reachable;
}

bool MyAdsFunctions::IsRewardedAdAvailable() const {
  return AdController::instance && AdController::instance->IsRewardedAdAvailable();
}

// Tests the controller, then its interstitial, then readiness, so it can be called before any of
// them exists.
bool MyAdsFunctions::IsInterstitialAdAvailable() const {
  return AdController::instance && AdController::instance->interstitialAd &&
         AdController::instance->interstitialAd->IsReady();
}

void MyAdsFunctions::RewardedAdNotAvailable() {
  StartRoutine(ShowDialogue(IsInternetAvailable() ? rewardedAdNotAvailable : internetNotAvailable));
}

// Reached when AdController accepted a rewarded request but had no video; the waiting game is
// refused first and then the player is told why.
void MyAdsFunctions::NoRewardedVideo() {
  DontRewardUser();
  RewardedAdNotAvailable();
}

void MyAdsFunctions::AppOpenAdManagerResumeFromAds() { AdConstants::resumeFromAds = true; }

// The scene is checked by name, so an answer that arrives after the player has left gameplay is
// dropped.
void MyAdsFunctions::Answer(bool give) {
  const std::string& scene = GetWorld().ActiveSceneName();
  if (scene == mainMenuSceneName) return;
  if (scene == gameplaySceneName && GameManager::Instance) GameManager::Instance->GiveRewardAfterAd(give);
}

// The template is taken by value because a coroutine can outlive its caller's string. If a dialog
// is already up, or the template is empty, it ends without changing canShowRewarded or answering.
Routine MyAdsFunctions::ShowDialogue(std::string dialogTemplate) {
  if (myDialogue || dialogTemplate.empty()) co_return;
  canShowRewarded = false;
  myDialogue = GetWorld().Instantiate(dialogTemplate);
  co_await Seconds(10);
  // The dialog may have gone during the ten seconds, so it is tested before it is destroyed. The
  // reference is cleared either way, or the next dialog could be refused.
  if (myDialogue) GetWorld().Destroy(*myDialogue);
  myDialogue = {};
  canShowRewarded = true;
  DontRewardUser();
}

// Builds the rating link from the application's identifier, then copies the selected account's
// pair of links. The array order must follow the Android_Account values, since the enum is used as
// the index.
void MyAdsFunctions::SetURLs() {
  rateUsLink = storeDetailsPrefix + GetWorld().Get<Device>().identifier;
  const std::pair<std::string*, std::string*> pairs[] = {{&QLM_MoreGames, &QLM_PrivacyPolicy},
                                                         {&VNX_MoreGames, &VNX_PrivacyPolicy},
                                                         {&OBQ_MoreGames, &OBQ_PrivacyPolicy},
                                                         {&KZV_MoreGames, &KZV_PrivacyPolicy}};
  const int account = static_cast<int>(android_Account);
  // The account may hold a number outside the enum, and indexing with it would read past the four
  // pairs; the two links then keep their current values.
  if (account < 0 || account > 3) return;
  moreGamesLink = *pairs[account].first;
  privacyPolicyLink = *pairs[account].second;
}

void MyAdsFunctions::Open_RateUs_URL() { GetWorld().Get<Device>().OpenURL(rateUsLink); }
void MyAdsFunctions::Open_More_Games_URL() { GetWorld().Get<Device>().OpenURL(moreGamesLink); }
void MyAdsFunctions::Open_Terms_Of_Use_URL() { GetWorld().Get<Device>().OpenURL(termsOfUseLink); }
void MyAdsFunctions::Open_Privacy_Policy_URL() { GetWorld().Get<Device>().OpenURL(privacyPolicyLink); }
