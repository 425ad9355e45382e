#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "sdk/store.h"

class IAPManager;
class InappReviewManager;

/// The one door to advertisements, purchases and analytics. Callers test that
/// instance is there first; the equipment and the weapon stands read its
/// remote values without that test, so every gameplay scene has one.
class MyAdsFunctions : public ember::Component {
 public:
  enum class Android_Account { Quillmoor_QLM = 0, Vantrel_VNX = 1, Orbelline_OBQ = 2, Kestova_KZV = 3 };

  /// One store product, as the scene data lists it.
  struct MyProduct {
    std::string productID;
    ember::sdk::ProductType productType = ember::sdk::ProductType::NonConsumable;
    int productRewardValue = 0;
    int productCallBackIndex = 0;  // 0 or 1: which flag the remove-ads grant tests
  };

  static inline ember::Ref<MyAdsFunctions> instance;

  std::string mainMenuSceneName = "MainMenu";
  std::string gameplaySceneName = "GamePlay";  // the only scene answers reach
  bool showInterstitialIfRewardedNotAvailable = true;
  ember::Ref<IAPManager> iAPManager;
  ember::Ref<InappReviewManager> inappReviewManager;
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

  int clickedProductNum = 0;
  std::vector<MyProduct> myProducts;
  std::string AppOpenLevelWinCounterString = "AppOpenLevelWinCounterString";

  // Pages; the account's pair is picked when the facade is enabled.
  std::string rateUsLink, moreGamesLink, termsOfUseLink, privacyPolicyLink;
  std::string storeDetailsPrefix;  // the store's details page, before the application's identifier
  Android_Account android_Account = Android_Account::Quillmoor_QLM;
  std::string QLM_MoreGames, QLM_PrivacyPolicy, VNX_MoreGames, VNX_PrivacyPolicy, OBQ_MoreGames, OBQ_PrivacyPolicy,
      KZV_MoreGames, KZV_PrivacyPolicy;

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
  void OnDisable() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  void ShowBannerAd();
  void HideBannerAd();
  void ShowAdaptiveBannerAd();
  void HideAdaptiveBannerAd();
  void ShowNativeBannerAd();
  void HideNativeBannerAd();
  void ShowAppOpenAd();
  /// The night rule, then an ad break when an interstitial is ready.
  void ShowInterstitialAd(bool timerAd);
  void ShowInterstitial();
  void ShowRewarded();
  /// Answers through RewardUser or DontRewardUser, at once or when the ad closes.
  void ShowRewardedAd();
  bool IsInternetAvailable() const;
  bool IsRewardedAdAvailable() const;
  bool IsInterstitialAdAvailable() const;
  void RewardUser() { Answer(true); }
  void DontRewardUser() { Answer(false); }
  void RewardedAdNotAvailable();
  void ResetAdTimer(bool start, bool) {
    adTimer = 0;
    adTimerStart = start;
  }
  void AppOpenAdManagerResumeFromAds();

  void Open_RateUs_URL();
  void Open_More_Games_URL();
  void Open_Terms_Of_Use_URL();
  void Open_Privacy_Policy_URL();

  // Analytics.
  void FirebaseEvent(const std::string& name);
  void ByteBrewEvent(int state, int level);
  void AppsFlyerEventCallForLevel(int level);
  void AppOpenLevelWinCounter();
  /// Copies the eighteen remote entries, by position, into the values above.
  void Load_Remote_Config();

  // Purchases.
  void PurchaseProduct(int productNum);
  void RestorePurchases();
  bool ProductPurchased(int num);
  void UpdateUI(int value);
  /// Grants a bought product of the list, whichever button or scene it came from.
  void GrantPurchase(int productNum);
  void DisableAllAds();
  /// Raised when a purchase has removed the ads, for the shop's buttons.
  ember::Event<> onAdsRemoved;

  void RateUSINAPP();

 private:
  void Answer(bool give);
  void SetURLs();
  void NoRewardedVideo();
  ember::Routine ShowDialogue(std::string dialogTemplate);
  std::vector<int> listeners_;  // gave, cancel, none
};
