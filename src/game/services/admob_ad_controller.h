/*
 * Declares a component that owns its banner views through unique pointers and tracks pending
 * requests beside them. Position and size settings are read when a view is created, so changing
 * them affects the next request and not a banner already held. The full-screen queries are fixed
 * answers, which lets callers ask without a special case.
 */
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/services/ad_controller.h"
#include "sdk/mobile_ads.h"

/// The game's banner and medium rectangle from the mobile ads service. Its
/// full-screen formats are not used: the mediation serves those.
class AdmobAdController : public ember::Component {
 public:
  using AdType = AdController::AdType;
  using BannerAdTypes = AdController::BannerAdTypes;

  static inline ember::Ref<AdmobAdController> Instance;  // the last one created

  bool isAdaptiveBanner = false;
  ember::sdk::AdPosition banner_Position = ember::sdk::AdPosition::Top;
  // Null when nothing is held: before the first request, after a hide, and after a failed load.
  std::unique_ptr<ember::sdk::BannerView> bannerView;
  bool isBannerAdBeingRequested = false;
  ember::sdk::AdPosition mrec_banner_Position = ember::sdk::AdPosition::BottomLeft;
  std::unique_ptr<ember::sdk::BannerView> mrecBannerView;
  bool isMrecBannerAdBeingRequested = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool IsBannerAdBeingRequested() const { return isBannerAdBeingRequested; }
  void ShowBannerAd(BannerAdTypes type);
  void HideBannerAd(BannerAdTypes type);
  void DestroyBannerAd(BannerAdTypes type);
  // True as soon as a view is created, even while its ad is still loading;
  // IsBannerAdBeingRequested tells the two states apart.
  bool IsAdmobBannerAvailable() const { return bannerView != nullptr; }
  bool IsAdmobNativeBannerAvailable() const { return mrecBannerView != nullptr; }

  void showAd(AdType ad, bool shouldUseAdBreak);
  void loadAd(AdType ad);
  bool isStaticAvaiable() const { return false; }
  bool isIntersitialAvaiable() const { return false; }
  bool isAdmobRWAdAvailable() const { return false; }
  bool isRWIntersititialAvaible() const { return false; }
  void showAdmobStaticAd() {}
  void showAdmobInterstitialAd() {}
  void showRewardedInterstitialAd() {}
  void showRewardedAd();

  /// The listener of the service's start: requests the banner while ads are on.
  void LoadAd();

 private:
  void RequestBannerAd();
  void RequestNativeBannerAd();
  void HideAdmobBannerAd();
  void DestroyAdmobBannerAd();
  void HideAdmobNativeAd() { DestroyAdmobNativeAd(); }
  void DestroyAdmobNativeAd();
  ember::sdk::MobileAds& Ads() const;

  int initListener_ = 0;
  // Watched by the view listeners through weak pointers. Declared last, it is destroyed first, so
  // it has expired by the time the views go.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
