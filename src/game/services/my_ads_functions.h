#pragma once
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

/// The one door to advertisements and analytics. Callers test that instance is
/// there first; the equipment and the weapon stands read its remote values
/// without that test, so the gameplay scene always holds one. There is no ad
/// network behind it yet: nothing is ever ready to show, so a rewarded request
/// is answered false at once and an interstitial request only restarts the count.
class MyAdsFunctions : public ember::Component {
 public:
  static inline ember::Ref<MyAdsFunctions> instance;

  std::string mainMenuSceneName = "MainMenu";
  std::string gameplaySceneName = "GamePlay";  // the only scene answers reach
  bool showInterstitialIfRewardedNotAvailable = true;
  std::string adBreak;                 // template of the "AD BREAK" countdown
  std::string internetNotAvailable;    // template of the no-network dialog
  std::string rewardedAdNotAvailable;  // template of the no-ad dialog
  bool canShowRewarded = false;        // false while a not-available dialog is up
  ember::Ref<ember::Object> myDialogue;

  // Periodic interstitials: thresholds in seconds, used in order, the last repeating.
  std::array<int, 4> adTimerMAX{90, 120, 150, 180};
  bool adTimerStart = false;
  float adTimer = 0;  // seconds of game time
  int adTimerMAXCounter = 0;

  // Remote values, with defaults that play well until the remote copy arrives.
  bool appOpenSkip = true;                     // no app-open ad at the first menu start
  bool playBtnAdEnable = false;                // an ad break on the way into the game
  int ShotGunCount = 2, ShotGunAmmoCount = 1;  // rewarded views to own gun 1, to refill it
  int DoubleBarrelCount = 3, DoubleBarrelAmmoCount = 1;
  int Ak47Count = 4, Ak47AmmoCount = 2;
  int ScarlCount = 5, ScarlAmmoCount = 2;
  int AxeCount = 2;        // rewarded views for an axe
  bool IsNightAd = false;  // interstitials may show at night
  int DayDuration = 120;   // seconds the clock holds at its day hour
  int NightDuration = 60;  // seconds it holds at its night hour

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

  void ShowBannerAd() {}
  void HideBannerAd() {}
  void ShowAdaptiveBannerAd() {}
  void HideAdaptiveBannerAd() {}
  void ShowNativeBannerAd() {}
  void HideNativeBannerAd() {}
  void ShowAppOpenAd() {}
  /// The night rule, then an ad break when an interstitial is ready.
  void ShowInterstitialAd(bool timerAd);
  void ShowInterstitial() { AppOpenAdManagerResumeFromAds(); }
  void ShowRewarded() { AppOpenAdManagerResumeFromAds(); }
  /// Answers through RewardUser or DontRewardUser, at once or when the ad closes.
  void ShowRewardedAd();
  bool IsInternetAvailable() const { return true; }
  bool IsRewardedAdAvailable() const { return false; }
  bool IsInterstitialAdAvailable() const { return false; }
  void RewardUser() { Answer(true); }
  void DontRewardUser() { Answer(false); }
  void RewardedAdNotAvailable();
  void ResetAdTimer(bool start, bool) {
    adTimer = 0;
    adTimerStart = start;
  }
  void AppOpenAdManagerResumeFromAds() { resumeFromAds = true; }
  /// A named analytics event; nothing sends it anywhere yet.
  void FirebaseEvent(const std::string& name);

  /// Set by every full-screen screen so that coming back shows no app-open ad.
  bool resumeFromAds = false;

 private:
  void Answer(bool give);
  ember::Routine ShowDialogue(std::string dialogTemplate);
};
