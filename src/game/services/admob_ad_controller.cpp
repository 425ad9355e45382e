/*
 * Keeps two banners, a standard one and a medium rectangle, each as an owned view plus a flag for
 * a request in flight. The standard banner is first requested when the mobile ads service reports
 * its start; a later show reuses the held view or asks for a new one. Answers arrive through
 * listeners on the view, which clear the flag, drop the view on failure and pass paid impressions
 * to BroxAnalysisManager. Hiding destroys the view, so the next show begins with a fresh request.
 */
#include "game/services/admob_ad_controller.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/ad_constants.h"
#include "game/services/admob_initlization_manager.h"
#include "game/services/brox_analysis_manager.h"
#include "sdk/ad_services.h"

using namespace ember;

namespace {
// The type is used as the index, so the names must keep the order of AdType: a type inserted in
// the middle would shift the names after it.
const char* AdTypeName(AdController::AdType type) {
  static const char* names[] = {
      "STATIC",       "INTERSTITIAL",        "REWARDED",           "LP_INTERSTITIAL_REWARDED",
      "OPEN_AD",      "SECOND_INTERSTITIAL", "INTERSTITIAL_ADMOB", "REWARDED_INTERSTITIAL_ADMOB",
      "STATIC_ADMOB", "REWARD_ADMOB"};
  return names[static_cast<int>(type)];
}
}  // namespace

sdk::MobileAds& AdmobAdController::Ads() const { return GetWorld().Get<sdk::AdServices>().Ads(); }

void AdmobAdController::Awake() { Instance = Ref<AdmobAdController>(this); }

void AdmobAdController::Start() {
  // The event is static and can outlive this component, so the listener holds a Ref and tests it
  // before calling back.
  Ref<AdmobAdController> self(this);
  initListener_ = AdmobInitlizationManager::admobSdkInitializationAddition.AddListener([self] {
    if (self) self->LoadAd();
  });
}

void AdmobAdController::OnDestroy() {
  // Start kept this id; it is the handle for taking the listener out of the static event again.
  AdmobInitlizationManager::admobSdkInitializationAddition.RemoveListener(initListener_);
}

void AdmobAdController::LoadAd() {
  if (AdConstants::shouldDisplayAds()) RequestBannerAd();
}

void AdmobAdController::ShowBannerAd(BannerAdTypes type) {
  if (!AdConstants::shouldDisplayAds()) return;
  if (type == BannerAdTypes::MREC_ADMOB) {
    // The view exists from the moment it is requested, so the flag is tested too. While an answer
    // is pending the call goes to RequestNativeBannerAd, which returns without a second request.
    if (mrecBannerView && !isMrecBannerAdBeingRequested)
      mrecBannerView->Show();
    else
      RequestNativeBannerAd();
  } else if (type == BannerAdTypes::BANNER_ADMOB) {
    RequestBannerAd();  // shows the view it has, or asks for one
  }
}

void AdmobAdController::HideBannerAd(BannerAdTypes type) {
  if (type == BannerAdTypes::MREC_ADMOB) HideAdmobNativeAd();
  if (type == BannerAdTypes::BANNER_ADMOB) HideAdmobBannerAd();
}

void AdmobAdController::DestroyBannerAd(BannerAdTypes type) {
  if (type == BannerAdTypes::MREC_ADMOB) DestroyAdmobNativeAd();
  if (type == BannerAdTypes::BANNER_ADMOB) DestroyAdmobBannerAd();
}

void AdmobAdController::HideAdmobBannerAd() {
  Log::Info("------ ADMOB BANNER HIDE AD  -------");
  DestroyAdmobBannerAd();
}

void AdmobAdController::DestroyAdmobBannerAd() {
  bannerView.reset();
  // Clearing the flag along with the view lets a new request start even when the old one was
  // dropped before its answer.
  isBannerAdBeingRequested = false;
}

void AdmobAdController::DestroyAdmobNativeAd() {
  mrecBannerView.reset();
  isMrecBannerAdBeingRequested = false;
}

void AdmobAdController::RequestBannerAd() {
  const std::string& id = AdsIds::BannerAdUnitIdAdmob;
  // The flag is tested before the view: during a request the view already exists but has no ad
  // loaded to show.
  if (id.empty() || isBannerAdBeingRequested) return;
  if (bannerView) {
    Log::Info("------ADMOB BANNER AD LOADED -------");
    bannerView->Show();
    return;
  }
  Log::Info("------ ADMOB REQUESTING BANNER AD -------");
  const sdk::AdSize size = isAdaptiveBanner ? sdk::AdSize::Adaptive() : sdk::AdSize::Banner();
  bannerView = Ads().CreateBanner(id, size, banner_Position);
  sdk::BannerView* view = bannerView.get();
  // The token expires with the controller, so a listener called after that returns before it
  // touches this.
  std::weak_ptr<int> alive = alive_;
  view->loaded.AddListener([this, alive] {
    if (alive.expired()) return;
    // Counted once per load; showing the held view again adds nothing.
    if (BroxAnalysisManager::Instance) BroxAnalysisManager::Instance->AdAnalysis(BannerAdTypes::BANNER_ADMOB);
    Log::Info("------ ADMOB BANNER AD LOADED -------");
    isBannerAdBeingRequested = false;
  });
  view->loadFailed.AddListener([this, alive](const sdk::AdError& error) {
    if (alive.expired()) return;
    Log::Info("------ ADMOB LOAD FAILED BANNER AD Reason {} -------", error.message);
    isBannerAdBeingRequested = false;
    bannerView.reset();  // not retried: the next show asks again
  });
  view->fullScreenOpened.AddListener([this, alive] {
    if (alive.expired()) return;
    Log::Info("------ SHOWING BANNER AD -------");
    isBannerAdBeingRequested = false;
  });
  view->paid.AddListener([this, alive](const sdk::AdValue& value) {
    // The view may have been hidden or dropped before a payment is reported, and the response info
    // is read from it.
    if (alive.expired() || !BroxAnalysisManager::Instance || !bannerView) return;
    BroxAnalysisManager::Instance->PaidAdAnalytics(isAdaptiveBanner ? "ADAPTIVE_ADMOB" : "BANNER_ADMOB",
                                                   bannerView->GetResponseInfo(), value);
  });
  // Set before Load, so that an answer given inside the call still ends with the flag cleared; set
  // afterwards it would stay true and block later requests.
  isBannerAdBeingRequested = true;
  view->Load({});
}

void AdmobAdController::RequestNativeBannerAd() {
  const std::string& id = AdsIds::MrecAdUnitIdAdmob;
  // This banner also needs the showNativeBannerAd switch. Whether ads are on at all was tested by
  // ShowBannerAd, the sole caller.
  if (id.empty() || isMrecBannerAdBeingRequested || !AdConstants::showNativeBannerAd) return;
  DestroyAdmobNativeAd();
  Log::Info("------ REQUESTING ADMOB NATIVE BANNER AD -------");
  mrecBannerView = Ads().CreateBanner(id, sdk::AdSize::MediumRectangle(), mrec_banner_Position);
  sdk::BannerView* view = mrecBannerView.get();
  std::weak_ptr<int> alive = alive_;
  view->loaded.AddListener([this, alive] {
    if (alive.expired()) return;
    if (BroxAnalysisManager::Instance) BroxAnalysisManager::Instance->AdAnalysis(BannerAdTypes::MREC_ADMOB);
    Log::Info("------ ADMOB NATIVE BANNER AD LOADED -------");
    isMrecBannerAdBeingRequested = false;
  });
  view->loadFailed.AddListener([this, alive](const sdk::AdError& error) {
    if (alive.expired()) return;
    mrecBannerView.reset();
    Log::Info("------ LOAD FAILED ADMOB NATIVE BANNER AD Reason {} -------", error.message);
    isMrecBannerAdBeingRequested = false;
  });
  view->fullScreenOpened.AddListener([alive] {
    if (alive.expired()) return;
    if (BroxAnalysisManager::Instance) BroxAnalysisManager::Instance->AdAnalysis(BannerAdTypes::Mrec);
    Log::Info("------ SHOWING ADMOB NATIVE BANNER AD -------");
  });
  view->paid.AddListener([this, alive](const sdk::AdValue& value) {
    if (alive.expired() || !BroxAnalysisManager::Instance || !mrecBannerView) return;
    BroxAnalysisManager::Instance->PaidAdAnalytics("MREC_ADMOB", mrecBannerView->GetResponseInfo(), value);
  });
  isMrecBannerAdBeingRequested = true;
  view->Load({});
}

// The mobile ads service's full-screen formats are not used: asking only logs,
// and a rewarded request is told at once that there is no video.
void AdmobAdController::showAd(AdType ad, bool) {
  if (ad == AdType::REWARDED_INTERSTITIAL_ADMOB || ad == AdType::REWARD_ADMOB) {
    if (AdController::instance) AdController::instance->NoAdAvailable();
  }
  loadAd(ad);
}

// Loads nothing and logs why. With ads removed, the log names the refused format, for instance
// OPEN_AD; types not listed here leave no log.
void AdmobAdController::loadAd(AdType ad) {
  switch (ad) {
    case AdType::REWARDED_INTERSTITIAL_ADMOB:
    case AdType::REWARD_ADMOB:
      Log::Info("Ad not enable");
      break;
    case AdType::OPEN_AD:
    case AdType::INTERSTITIAL_ADMOB:
    case AdType::STATIC_ADMOB:
      if (AdConstants::shouldDisplayAds())
        Log::Info("Ad not enable");
      else
        Log::Info("USER has remove ads {} cannnot be shown", AdTypeName(ad));
      break;
    default:
      break;
  }
}

void AdmobAdController::showRewardedAd() {
  if (AdController::instance) AdController::instance->NoAdAvailable();
}
