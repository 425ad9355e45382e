/*
 * Runs the interstitial and rewarded ads of one lasting controller. Awake claims the shared
 * instance and subscribes to the mediation events, StartAdController starts the service, and its
 * success loads the first interstitial. Requests enter through ShowAd, and the SDK's close and
 * failure events then restore the sound, schedule the next load and raise one of the outcome
 * events. The flags in AdConstants carry state between these steps: sawRewarded says whether a
 * view was earned, and isShowingLPIntersititialReward marks an interstitial that stands in for a
 * rewarded video.
 */
#include "game/services/ad_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "game/services/ad_constants.h"
#include "game/services/admob_ad_controller.h"
#include "game/services/app_open_ad_launcher.h"
#include "game/services/app_open_ad_manager.h"
#include "game/services/brox_analysis_manager.h"
#include "game/services/consent_answer.h"
#include "game/services/inapp_review_manager.h"
#include "game/services/my_ads_functions.h"
#include "sdk/ad_services.h"

using namespace ember;
using sdk::AdError;
using sdk::MediationAdInfo;

namespace {

/// The privacy pairs the mediation service is given at start, in order.
struct MetaPair {
  const char* key;
  const char* value;
};
constexpr MetaPair kChildAudiencePairs[] = {
    {"is_deviceid_optout", "false"},
    {"is_child_directed", "false"},
    {"BidMachine_COPPA", "true"},
    {"Yandex_COPPA", "true"},
    {"Meta_Mixed_Audience", "true"},
    {"Engine_Ads_Child_Directed", "true"},
    {"Pangle_COPPA", "0"},
    {"Mintegral_COPPA", "true"},
    {"Vungle_coppa", "true"},
    {"InMobi_AgeRestricted", "false"},
    {"AdMob_TFCD", "false"},
    {"DT_IsChild", "false"},
    {"DT_COPPA", "true"},
};

// Subscribes and stores the matching removal, which OnDestroy runs. The removal holds the event by
// reference, so the event has to outlive the list.
template <class... A, class F>
void Listen(Event<A...>& event, std::vector<std::function<void()>>& unsubscribe, F&& f) {
  const int id = event.AddListener(std::forward<F>(f), "ads controller");
  unsubscribe.push_back([&event, id] { event.RemoveListener(id); });
}

}  // namespace

AdController* AdController::Instance() {
  if (!instance)
    Log::Error("AdController instance is null. Make sure the instance is initialized before accessing it.");
  return instance.Get();
}

// The exponent is capped at 6, so the wait stops growing at 64 seconds. An attempt count of 0
// gives 1 second, the wait after an interstitial that had loaded well.
float AdController::RetryDelay(int attempt) { return std::pow(2.0f, static_cast<float>(std::min(6, attempt))); }

sdk::AdMediation& AdController::Mediation() const { return GetWorld().Get<sdk::AdServices>().Mediation(); }

double AdController::Now() const { return GetWorld().Clock().Now(); }

void AdController::Awake() {
  // A second controller removes its own object and leaves before it subscribes or counts a
  // session, so the first one's state stays untouched.
  if (instance && instance.Get() != this) {
    GetWorld().Destroy(Owner());
    return;
  }
  instance = Ref<AdController>(this);
  // This has to come before CountGameSession, because preference writes are dropped while no world
  // is attached.
  AdConstants::Attach(&GetWorld());
  if (dontDestroyOnLoad) GetWorld().DontDestroyOnLoad(Owner());
  AdConstants::CountGameSession();

  sdk::AdMediation& mediation = Mediation();
  mediation.SetPauseGameDuringAds(true);
  mediation.SetMetaData("do_not_sell", "false");
  mediation.SetMetaData("is_child_directed", "false");
  mediation.SetPauseGameDuringAds(true);
  for (const MetaPair& pair : kChildAudiencePairs) mediation.SetMetaData(pair.key, pair.value);
  // Consent and "do_not_sell" follow the player's answer, refused until one
  // comes; the consent step passes it on again when it does.
  PassOnConsent(GetWorld());

  isBannerAdShowing = false;
  // Pacing starts from here as if an interstitial had just closed: with adDelay 10, a paced one is
  // refused for the first 10 seconds.
  ResetInterstitialTime();
  isInterstitialAdisbeingLoaded = false;

  Listen(mediation.rewardedOpened, unsubscribe_, [](const MediationAdInfo&) {});
  Listen(mediation.rewardedClosed, unsubscribe_, [this](const MediationAdInfo&) { RewardedClosed(); });
  Listen(mediation.rewardedAvailable, unsubscribe_,
         [](const MediationAdInfo&) { Log::Info("-------- Rewarded ad loaded --------"); });
  Listen(mediation.rewardedShowFailed, unsubscribe_,
         [this](const AdError&, const MediationAdInfo&) { RewardedShowFailed(); });
  // Earning only sets the flag. The reward itself is given at the close, when RewardedClosed calls
  // DecideForReward and that reads it.
  Listen(mediation.rewardedEarned, unsubscribe_, [](const sdk::Reward&, const MediationAdInfo&) {
    Log::Info("-------- Rewarded ad received reward --------");
    AdConstants::sawRewarded = true;
  });
  Listen(mediation.rewardedClicked, unsubscribe_, [](const MediationAdInfo&) {});
  InitializePaidAdEvent();

  GetWorld().Get<Device>().SetSleepTimeout(SleepTimeout::NeverSleep);
  Log::Info("Start adcontroller");
  iapInstance = Owner().GetComponent<InappReviewManager>();
  if (!iapInstance) iapInstance = Owner().AddComponent<InappReviewManager>();
}

void AdController::OnDestroy() {
  for (auto& off : unsubscribe_) off();
  unsubscribe_.clear();
  // A duplicate that removed itself in Awake also ends up here, and it must not release the
  // app-open manager or detach the world that the real instance still uses.
  if (instance.Get() != this) return;
  AppOpenAdManager::Release(GetWorld());
  // The world stays attached while MyAdsFunctions has an instance, so the preference switches
  // still work for it.
  if (!MyAdsFunctions::instance) AdConstants::Attach(nullptr);
}

void AdController::InitializePaidAdEvent() {
  Listen(Mediation().impressionData, unsubscribe_, [](const sdk::ImpressionData& data) {
    if (BroxAnalysisManager::Instance) BroxAnalysisManager::Instance->PaidAdAnalytics(data);
  });
}

void AdController::OnApplicationPause(bool paused) { Mediation().SetPaused(paused); }

void AdController::StartAdController() {
  sdk::AdMediation& mediation = Mediation();
  Log::Info("-------- Checking the mediation integration --------");
  mediation.ValidateIntegration();
  Log::Info("Engine version: Emberwood");
  // Both listeners are in place before Initialize, so even an immediate answer is heard. Each call
  // adds another pair, so this should run once per controller.
  Listen(mediation.initSucceeded, unsubscribe_, [this] { InitSucceeded(); });
  Listen(mediation.initFailed, unsubscribe_,
         [](const AdError& error) { Log::Info("Initialization error: {}", error.message); });
  mediation.Initialize(AdsIds::SDKKey, "", {sdk::MediationFormat::RewardedVideo});
}

void AdController::InitSucceeded() {
  AdConstants::DebugGreen("Mediation finished initialising");
  if (showBannerOnIntialization) ShowBanner();
  LoadInterstitial();
}

// Routes a request to the mediation service or to Admob. Interstitial kinds need the ads switch
// on, while rewarded kinds ignore it, so a player who turned ads off can still watch one for a
// reward. callOnlyAdmob redirects INTERSTITIAL and REWARDED but not STATIC. Kinds without a case
// do nothing.
void AdController::ShowAd(AdType type) {
  AdmobAdController* admob = AdmobAdController::Instance.Get();
  const bool adsOn = AdConstants::shouldDisplayAds();
  switch (type) {
    case AdType::STATIC:
      if (adsOn) ShowInterstitial(true);
      break;
    case AdType::INTERSTITIAL:
      if (!adsOn) break;
      if (!callOnlyAdmob)
        ShowInterstitial(true);
      else if (admob)
        admob->showAd(AdType::INTERSTITIAL_ADMOB, false);
      break;
    case AdType::REWARDED:
      if (!callOnlyAdmob)
        ShowRewardedAd();
      else if (admob)
        admob->showAd(AdType::REWARD_ADMOB, false);
      break;
    case AdType::INTERSTITIAL_ADMOB:
    case AdType::STATIC_ADMOB:
      if (adsOn && admob) admob->showAd(type, false);
      break;
    case AdType::REWARDED_INTERSTITIAL_ADMOB:
    case AdType::REWARD_ADMOB:
      if (admob) admob->showAd(type, false);
      break;
    default:
      break;
  }
}

void AdController::ShowAd(AdType type, float timeDelay) { ShowAd(type, nullptr, timeDelay); }

void AdController::ShowAd(AdType type, std::function<void()> actionBeforeAd, float timeDelay) {
  StartRoutine(DelayedShow(type, std::move(actionBeforeAd), timeDelay));
}

// The action runs ahead of the wait, not right before the ad. ShowAd reads the ads switch after
// the wait, so a switch turned off meanwhile still counts.
Routine AdController::DelayedShow(AdType type, std::function<void()> actionBeforeAd, float timeDelay) {
  if (actionBeforeAd) actionBeforeAd();
  co_await Seconds(timeDelay);
  ShowAd(type);
}

void AdController::LoadAd(AdType type) {
  AdmobAdController* admob = AdmobAdController::Instance.Get();
  const bool adsOn = AdConstants::shouldDisplayAds();
  switch (type) {
    case AdType::STATIC:
      if (adsOn) LoadInterstitial();
      break;
    case AdType::INTERSTITIAL:
      if (!adsOn) break;
      if (!callOnlyAdmob)
        LoadInterstitial();
      else if (admob)
        admob->loadAd(AdType::INTERSTITIAL_ADMOB);
      break;
    case AdType::REWARDED:
      Log::Info("-------- Rewarded videos load by themselves --------");
      if (callOnlyAdmob && admob) admob->loadAd(AdType::REWARD_ADMOB);
      break;
    case AdType::INTERSTITIAL_ADMOB:
      if (adsOn && admob) admob->loadAd(AdType::INTERSTITIAL_ADMOB);
      break;
    default:
      break;
  }
}

bool AdController::IsRewardedAdAvailable() const {
  // A time of 0 means no video has closed yet, so there is no wait. After a close at 100 with
  // AdDelayReward 1, the next is allowed from 101 on.
  return Mediation().IsRewardedVideoAvailable() && AdConstants::showRewardedAd &&
         (currentTime_Rewarded == 0 || Now() >= currentTime_Rewarded + AdConstants::AdDelayReward);
}

void AdController::ResetInterstitialTime() { currentTime_Interstitial = Now(); }

void AdController::LoadInterstitial() {
  // One load at a time: the flag set here is cleared when the ad loads, fails to load, closes or
  // fails to display. A call in between returns without effect.
  if (!AdConstants::shouldDisplayAds() || isInterstitialAdisbeingLoaded) return;
  isInterstitialAdisbeingLoaded = true;
  // The assignment destroys the previous interstitial, so this must not run from inside one of
  // that object's own events. The close and failure handlers therefore come back here through
  // Invoke.
  interstitialAd = Mediation().CreateInterstitial(AdsIds::InterstitialAdUnitId);
  sdk::MediationInterstitial& ad = *interstitialAd;
  // The token expires with the controller. Each listener that uses the controller tests it first,
  // so a late callback does not touch a destroyed object.
  std::weak_ptr<int> alive = alive_;
  ad.loaded.AddListener([this, alive](const MediationAdInfo&) {
    if (alive.expired()) return;
    Log::Info("-------- Interstitial loaded --------");
    isInterstitialAdisbeingLoaded = false;
    interstitialRetryAttempt = 0;
  });
  ad.loadFailed.AddListener([this, alive](const AdError& error) {
    if (alive.expired()) return;
    ++interstitialRetryAttempt;
    const float delay = RetryDelay(interstitialRetryAttempt);
    Log::Info("-------- Interstitial failed to load with error code: {} --------", error.message);
    // The flag has to be down before the delayed call arrives, or LoadInterstitial would return at
    // once and the retries would end.
    isInterstitialAdisbeingLoaded = false;
    Invoke(&AdController::LoadInterstitial, delay);
  });
  ad.displayFailed.AddListener([this, alive](const AdError& error, const MediationAdInfo&) {
    if (!alive.expired()) InterstitialDisplayFailed(error);
  });
  ad.clicked.AddListener([](const MediationAdInfo&) { Log::Info("-------- Interstitial clicked --------"); });
  ad.closed.AddListener([this, alive](const MediationAdInfo&) {
    if (!alive.expired()) InterstitialClosed();
  });
  ad.infoChanged.AddListener([](const MediationAdInfo&) { Log::Info("-------- Interstitial info changed --------"); });
  ad.Load();
}

void AdController::ShowInterstitial(bool shouldUseAdDelay) {
  const bool standingIn = AdConstants::isShowingLPIntersititialReward;
  if (!standingIn && !AdConstants::shouldDisplayAds()) return;
  if (!interstitialAd || !interstitialAd->IsReady()) {
    if (standingIn) {
      NoAdAvailable();
      AdConstants::isShowingLPIntersititialReward = false;
    } else if (callAdmobIntersititialOnFail && AdmobAdController::Instance) {
      AdmobAdController::Instance->showAd(AdType::INTERSTITIAL_ADMOB, false);
    }
    Log::Info("-------- Interstitial Ad is not ready yet --------");
    LoadInterstitial();
    return;
  }
  if (standingIn) {
    if (BroxAnalysisManager::Instance) BroxAnalysisManager::Instance->AdAnalysis(AdType::LP_INTERSTITIAL_REWARDED);
  } else {
    // With a close at 100 and adDelay 10, a request at exactly 110 is still refused; it has to
    // come later than that.
    if (shouldUseAdDelay && Now() <= currentTime_Interstitial + AdConstants::adDelay) {
      Log::Info("-------- Interstitial Ad retur due to ad delay --------");
      return;
    }
    if (BroxAnalysisManager::Instance) BroxAnalysisManager::Instance->AdAnalysis(AdType::INTERSTITIAL);
  }
  // The sound goes off before the ad opens, and InterstitialClosed or InterstitialDisplayFailed
  // turns it on again.
  UpdateGameSound(false);
  AdConstants::resumeFromAds = true;
  interstitialAd->Show();
}

void AdController::InterstitialClosed() {
  AppOpenAdLauncher* launcher = AppOpenAdLauncher::Instance(GetWorld());
  if (launcher && launcher->shouldShowAoaAfterInter) AppOpenAdManager::Instance(GetWorld()).ShowAdIfAvailable();
  AdConstants::resumeFromAds = true;
  Log::Info("-------- Interstitial dismissed --------");
  // Pacing runs from the close, so the time spent watching does not use up the delay.
  ResetInterstitialTime();
  UpdateGameSound(true);
  isInterstitialAdisbeingLoaded = false;
  Invoke(&AdController::LoadInterstitial, RetryDelay(interstitialRetryAttempt));
  if (AdConstants::isShowingLPIntersititialReward) {
    AdConstants::sawRewarded = true;
    DecideForReward();
    AdConstants::isShowingLPIntersititialReward = false;
  }
}

void AdController::InterstitialDisplayFailed(const AdError& error) {
  AdConstants::resumeFromAds = false;
  Log::Info("-------- Interstitial failed to display with error code: {} --------", error.message);
  UpdateGameSound(true);
  isInterstitialAdisbeingLoaded = false;
  Invoke(&AdController::LoadInterstitial, RetryDelay(interstitialRetryAttempt));
  if (AdConstants::isShowingLPIntersititialReward) {
    NoAdAvailable();
    AdConstants::isShowingLPIntersititialReward = false;
  } else if (callAdmobIntersititialOnFail && AdmobAdController::Instance) {
    AdmobAdController::Instance->showAd(AdType::INTERSTITIAL_ADMOB, false);
  }
}

void AdController::ShowRewardedAd() {
  // Both flags are cleared first, so what an earlier view left behind cannot decide this one. A
  // video closed without being earned then ends as cancelled.
  AdConstants::isShowingLPIntersititialReward = false;
  AdConstants::sawRewarded = false;
  if (IsRewardedAdAvailable()) {
    if (BroxAnalysisManager::Instance) BroxAnalysisManager::Instance->AdAnalysis(AdType::REWARDED);
    UpdateGameSound(false);
    AdConstants::resumeFromAds = true;
    // The outcome comes later, through RewardedClosed or RewardedShowFailed.
    Mediation().ShowRewardedVideo();
    return;
  }
  Log::Info("-------- Rewarded Ad is not ready yet --------");
  ShowSubstituteOrNothing();
}

void AdController::ShowSubstituteOrNothing() {
  if (CallLpIntersititial || CallLpIntersititialAndAdmobIntersititial) {
    // ShowInterstitial reads this flag to skip the ads switch and pacing, so it must be set before
    // the call.
    AdConstants::isShowingLPIntersititialReward = true;
    ShowInterstitial(false);
  } else {
    NoAdAvailable();
  }
}

void AdController::RewardedClosed() {
  AdConstants::resumeFromAds = true;
  Log::Info("-------- Rewarded ad dismissed --------");
  // Starts the AdDelayReward wait that IsRewardedAdAvailable checks.
  currentTime_Rewarded = Now();
  UpdateGameSound(true);
  DecideForReward();
}

void AdController::RewardedShowFailed() {
  AdConstants::resumeFromAds = false;
  Log::Info("-------- Rewarded ad failed to display --------");
  // The sound comes back before the substitute is tried; if an interstitial does open,
  // ShowInterstitial turns it off again.
  UpdateGameSound(true);
  ShowSubstituteOrNothing();
}

// Raises exactly one of the two outcome events. sawRewarded stays as it is here, and the next
// ShowRewardedAd clears it.
void AdController::DecideForReward() {
  if (AdConstants::sawRewarded) {
    Log::Info("DecideForReward GaveReward");
    // Optionally restarts the pacing, so a paced interstitial does not follow straight after a
    // reward.
    if (shouldResetIntersititialTimeOnReward) ResetInterstitialTime();
    Log::Info("-------- Gave Reward --------");
    gaveRewardMethod.Invoke();
  } else {
    Log::Info("DecideForReward CancelReward");
    Log::Info("-------- Reward Skipped --------");
    cancelRewardedAdMethod.Invoke();
  }
}

void AdController::NoAdAvailable() {
  Log::Info("-------- No Rewarded Ad Available --------");
  noRewardedVideoMethod.Invoke();
}

void AdController::UpdateGameSound(bool status) {
  Log::Info("-------- Game Sound => {} --------", status ? "ON" : "OFF");
  updateGameSoundMethod.Invoke(status);
}

void AdController::OnFirebaseCompleteFetching(const std::map<std::string, sdk::RemoteValue>& values) {
  onFirebaseRemoteConfigSuccess.Invoke(values);
}

// Does nothing once the player has rated. Otherwise the Mrec banner goes first, which reaches
// Admob only with callOnlyAdmob set.
void AdController::PromptRateMenu(bool) {
  if (!AdConstants::shouldDisplayRateMenu()) return;
  DestroyBannerAd(BannerAdTypes::Mrec);
  if (iapInstance) iapInstance->showRateMenu();
}
