#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "sdk/ad_mediation.h"
#include "sdk/remote_config.h"

class InappReviewManager;

/// The persistent ads controller: starts the mediation service, owns its
/// interstitial and rewarded video, paces interstitials, retries failed loads
/// with a doubling wait, and decides at the close of a rewarded view whether
/// it was earned. Gameplay reaches it only through the ads facade.
class AdController : public ember::Component {
 public:
  enum class AdType {
    STATIC = 0,
    INTERSTITIAL = 1,
    REWARDED = 2,
    LP_INTERSTITIAL_REWARDED = 3,
    OPEN_AD = 4,
    SECOND_INTERSTITIAL = 5,
    INTERSTITIAL_ADMOB = 6,
    REWARDED_INTERSTITIAL_ADMOB = 7,
    STATIC_ADMOB = 8,
    REWARD_ADMOB = 9,
  };
  enum class BannerAdTypes {
    BANNER = 0,
    ADAPTIVE = 1,
    Mrec = 2,
    IDLE_NATIVE = 3,
    BANNER_ADMOB = 4,
    MREC_ADMOB = 5,
    ADAPTIVE_ADMOB = 6
  };

  static inline ember::Ref<AdController> instance;
  /// instance, with an error logged when there is none.
  static AdController* Instance();

  // Outcomes of rewarded requests and of full-screen ads, for whoever listens.
  using rewardedVideoWatched = ember::Event<>;
  using cancelRewardedAd = ember::Event<>;
  using NoRewardedAd = ember::Event<>;
  using SoundDelegate = ember::Event<bool>;  // false while a full-screen ad plays
  using FirebaseRemoteConfig = ember::Event<const std::map<std::string, ember::sdk::RemoteValue>&>;
  using reviewDialog = ember::Event<>;
  using bannerLoadingFailed = ember::Event<>;
  using bannerLoadingSuccessful = ember::Event<>;
  using rewardedAdLoad = ember::Event<>;
  using rewardedAdLoadFailed = ember::Event<>;
  using rewardedAdShowing = ember::Event<>;
  using rewardedAdShowingFailed = ember::Event<>;
  static inline rewardedVideoWatched gaveRewardMethod;
  static inline cancelRewardedAd cancelRewardedAdMethod;
  static inline NoRewardedAd noRewardedVideoMethod;
  static inline SoundDelegate updateGameSoundMethod;
  static inline FirebaseRemoteConfig onFirebaseRemoteConfigSuccess;
  // Declared for listeners; nothing raises these.
  static inline reviewDialog reviewDialogMethod;
  static inline bannerLoadingFailed bannerLoadingFailedMethod;
  static inline bannerLoadingSuccessful bannerLoadingSuccessfulMethod;
  static inline rewardedAdLoad rewardedAdLoadMethod;
  static inline rewardedAdLoadFailed rewardedAdLoadFailedMethod;
  static inline rewardedAdShowing rewardedAdShowingMethod;
  static inline rewardedAdShowingFailed rewardedAdShowingFailedMethod;

  bool dontDestroyOnLoad = true;
  bool callOnlyAdmob = false;
  bool callAdmobIntersititialOnFail = false;
  bool CallLpIntersititial = false;
  bool CallLpIntersititialAndAdmobIntersititial = false;
  bool shouldResetIntersititialTimeOnReward = false;

  std::unique_ptr<ember::sdk::MediationInterstitial> interstitialAd;
  bool isInterstitialAdisbeingLoaded = false;
  int interstitialRetryAttempt = 0;
  ember::Ref<InappReviewManager> iapInstance;
  double currentTime_Interstitial = 0;  // wall-clock seconds of the last interstitial's close
  double currentTime_Rewarded = 0;      // the same for the rewarded video; never at first

  // The mediation banner (its routing is in ad_controller_banners.cpp).
  bool isAdaptiveBanner = false;
  bool shouldBannerIgnoreNotchArea = false;
  bool showBannerOnIntialization = false;
  bool showBannerOnLoadSuccess = false;
  bool canDestoryBanner = true;  // retries only until the first load succeeds
  ember::sdk::AdPosition bannerPosition = ember::sdk::AdPosition::Bottom;
  std::unique_ptr<ember::sdk::MediationBanner> bannerAd;
  int bannerRetryAttempt = 0;
  bool isBannerAdShowing = false;
  bool isBannerAdisbeingLoaded = false;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void StartAdController();
  void ShowAd(AdType type);
  void ShowAd(AdType type, float timeDelay);
  void ShowAd(AdType type, std::function<void()> actionBeforeAd, float timeDelay);
  void LoadAd(AdType type);
  bool IsRewardedAdAvailable() const;
  void DecideForReward();
  void NoAdAvailable();
  void ResetInterstitialTime();
  void UpdateGame_Sounds_Banners(bool status) { UpdateGameSound(status); }
  void OnFirebaseCompleteFetching(const std::map<std::string, ember::sdk::RemoteValue>& values);
  void PromptRateMenu(bool);
  void InitializePaidAdEvent();

  void ShowBannerAd(BannerAdTypes type);
  void HideBannerAd(BannerAdTypes type);
  void DestroyBannerAd(BannerAdTypes type);
  bool IsBannerAdAvailable() const;
  bool IsBannerAdReadyToLoad() const;
  bool IsMrecBannerAdAvailable() const { return false; }
  bool IsMrecBannerAdReadyToLoad() const { return false; }
  void LoadMrecBanner() {}
  void HideMrecBanner() {}
  void ToggleMrecBannerVisibility(bool) {}

  /// Seconds before the next load after `attempt` failures: 2, 4, ... 64.
  static float RetryDelay(int attempt);

 private:
  ember::sdk::AdMediation& Mediation() const;
  double Now() const;
  void LoadInterstitial();
  void ShowInterstitial(bool shouldUseAdDelay);
  void ShowRewardedAd();
  void ShowSubstituteOrNothing();
  void InterstitialClosed();
  void InterstitialDisplayFailed(const ember::sdk::AdError& error);
  void RewardedClosed();
  void RewardedShowFailed();
  void UpdateGameSound(bool status);
  void InitSucceeded();
  ember::Routine DelayedShow(AdType type, std::function<void()> actionBeforeAd, float timeDelay);

  void TakeDownBanner(BannerAdTypes type, bool destroy);
  void ShowBanner();
  void HideBanner();
  void ToggleBannerVisibility(bool show);
  void LoadBanner();
  void BannerLoaded();
  void BannerLoadFailed(const ember::sdk::AdError& error);
  void ShowMrecBanner();

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // guards SDK callbacks after this goes
  std::vector<std::function<void()>> unsubscribe_;
};
