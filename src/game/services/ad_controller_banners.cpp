// The controller's banner-type ads: routing by format, and the mediation banner.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/ad_constants.h"
#include "game/services/ad_controller.h"
#include "game/services/admob_ad_controller.h"
#include "game/services/brox_analysis_manager.h"
#include "sdk/ad_services.h"

using namespace ember;
using Type = AdController::BannerAdTypes;

// Nothing is shown while ads are off. BANNER and ADAPTIVE share one path: on the mediation side
// isAdaptiveBanner picks the size, not the type asked for here. Admob is given only BANNER_ADMOB
// or MREC_ADMOB, so its adaptive type becomes the plain one.
void AdController::ShowBannerAd(BannerAdTypes type) {
  if (!AdConstants::shouldDisplayAds()) return;
  AdmobAdController* admob = AdmobAdController::Instance.Get();
  switch (type) {
    case Type::BANNER:
    case Type::ADAPTIVE:
      if (!callOnlyAdmob)
        ShowBanner();
      else if (admob)
        admob->ShowBannerAd(Type::BANNER_ADMOB);
      break;
    case Type::Mrec:
      if (!callOnlyAdmob)
        ShowMrecBanner();
      else if (admob)
        admob->ShowBannerAd(Type::MREC_ADMOB);
      break;
    case Type::BANNER_ADMOB:
    case Type::ADAPTIVE_ADMOB:
      if (admob) admob->ShowBannerAd(Type::BANNER_ADMOB);
      break;
    case Type::MREC_ADMOB:
      if (admob) admob->ShowBannerAd(Type::MREC_ADMOB);
      break;
    case Type::IDLE_NATIVE:
      break;
  }
}

void AdController::HideBannerAd(BannerAdTypes type) { TakeDownBanner(type, false); }

void AdController::DestroyBannerAd(BannerAdTypes type) { TakeDownBanner(type, true); }

// Hiding and destroying route alike; the mediation's own banner is only ever
// hidden, and its rectangle slot holds nothing to take down.
void AdController::TakeDownBanner(BannerAdTypes type, bool destroy) {
  // Unlike showing, this does not check the ads switch. disableAds turns the switch off first and
  // then relies on this path to remove the banner.
  AdmobAdController* admob = AdmobAdController::Instance.Get();
  // Picks between destroying and hiding on the Admob side, and does nothing when that controller
  // is absent.
  auto admobDown = [&](BannerAdTypes admobType) {
    if (!admob) return;
    if (destroy)
      admob->DestroyBannerAd(admobType);
    else
      admob->HideBannerAd(admobType);
  };
  switch (type) {
    case Type::BANNER:
    case Type::ADAPTIVE:
      if (!callOnlyAdmob)
        HideBanner();
      else
        admobDown(Type::BANNER_ADMOB);
      break;
    case Type::Mrec:
      if (callOnlyAdmob) admobDown(Type::MREC_ADMOB);
      break;
    case Type::BANNER_ADMOB:
    case Type::ADAPTIVE_ADMOB:
      admobDown(Type::BANNER_ADMOB);
      break;
    case Type::MREC_ADMOB:
      admobDown(Type::MREC_ADMOB);
      break;
    case Type::IDLE_NATIVE:
      break;
  }
}

bool AdController::IsBannerAdAvailable() const {
  return AdConstants::shouldDisplayAds() && AdConstants::showBannerAd && !isBannerAdisbeingLoaded;
}

bool AdController::IsBannerAdReadyToLoad() const {
  return AdConstants::shouldDisplayAds() && AdConstants::showBannerAd;
}

void AdController::ShowBanner() {
  Log::Info("-------- Banner show called --------");
  if (!AdConstants::shouldDisplayAds()) {
    Log::Info("-------- Ads Disabled--------");
    return;
  }
  // An existing banner is shown again without a new load. Since destroying a mediation banner only
  // hides it, showing it after DestroyBannerAd takes this branch too.
  if (bannerAd) {
    Log::Info("-------- Showing banner ad --------");
    bannerAd->Show();
  } else {
    LoadBanner();
  }
}

void AdController::HideBanner() {
  isBannerAdShowing = false;
  Log::Info("-------- Hiding Banner ad --------");
  if (bannerAd) bannerAd->Hide();
}

void AdController::ToggleBannerVisibility(bool show) {
  if (!isBannerAdShowing) return;
  if (show)
    ShowBanner();
  else
    HideBanner();
}

void AdController::ShowMrecBanner() {
  Log::Info("-------- Mrec Banner show called--------");
  if (!AdConstants::shouldDisplayAds()) Log::Info("-------- Mrec Ads Disabled--------");
}

void AdController::LoadBanner() {
  // A banner still loading must not be replaced, so further calls stop here until BannerLoaded or
  // BannerLoadFailed clears the flag.
  if (isBannerAdisbeingLoaded) {
    Log::Info("-------- loading Banner ad --------");
    return;
  }
  // The old banner is destroyed before the new one is created, so the controller does not hold two
  // at once.
  bannerAd.reset();
  sdk::MediationBannerOptions options;
  options.adUnitId = AdsIds::BannerAdUnitId;
  options.size = isAdaptiveBanner ? sdk::AdSize::Adaptive() : sdk::AdSize::Banner();
  options.position = bannerPosition;
  // The first flag works once, as either load result clears it; the second applies to each load
  // while it is set.
  options.displayOnLoad = showBannerOnIntialization || showBannerOnLoadSuccess;
  options.respectSafeArea = shouldBannerIgnoreNotchArea;
  bannerAd = GetWorld().Get<sdk::AdServices>().Mediation().CreateBanner(options);
  // As with the interstitial, the token tells the listeners whether the controller still exists
  // before they use it.
  std::weak_ptr<int> alive = alive_;
  bannerAd->loaded.AddListener([this, alive](const sdk::MediationAdInfo&) {
    if (!alive.expired()) BannerLoaded();
  });
  bannerAd->loadFailed.AddListener([this, alive](const sdk::AdError& error) {
    if (!alive.expired()) BannerLoadFailed(error);
  });
  // Builds a logging listener for one event name. It keeps only the pointer, so the text must
  // outlive the banner, as the literals passed below do.
  auto note = [](const char* what) {
    return [what](const sdk::MediationAdInfo& info) {
      Log::Info("-------- Banner {} ({}) --------", what, info.adNetwork);
    };
  };
  bannerAd->displayed.AddListener(note("displayed"));
  bannerAd->displayFailed.AddListener([](const sdk::AdError& error, const sdk::MediationAdInfo&) {
    Log::Info("-------- Banner display failed: {}", error.message);
  });
  bannerAd->collapsed.AddListener(note("collapsed"));
  bannerAd->expanded.AddListener(note("expanded"));
  bannerAd->Load();
  isBannerAdisbeingLoaded = true;
}

void AdController::BannerLoaded() {
  Log::Info("-------- Banner ad Loaded ");
  // Shows the banner that was asked for at start, then clears the request so that later loads do
  // not repeat it.
  if (showBannerOnIntialization) {
    if (bannerAd) bannerAd->Show();
    showBannerOnIntialization = false;
  }
  if (BroxAnalysisManager::Instance)
    BroxAnalysisManager::Instance->AdAnalysis(isAdaptiveBanner ? Type::ADAPTIVE : Type::BANNER);
  // From the first success on, BannerLoadFailed schedules no more retries.
  canDestoryBanner = false;
  isBannerAdShowing = true;
  isBannerAdisbeingLoaded = false;
  // The next run of failures starts again from the shortest wait.
  bannerRetryAttempt = 0;
}

// Before any load has succeeded, a failure schedules another try: 2 seconds after the first, 4
// after the second, up to 64. The loading flag is cleared here so that LoadBanner accepts that
// call.
void AdController::BannerLoadFailed(const sdk::AdError& error) {
  Log::Info("-------- Banner ad failed to load with error code: {} --------", error.message);
  isBannerAdShowing = false;
  isBannerAdisbeingLoaded = false;
  ++bannerRetryAttempt;
  if (canDestoryBanner) Invoke(&AdController::LoadBanner, RetryDelay(bannerRetryAttempt));
  // The start request ends with this failure, so whether a retried banner displays on load depends
  // on showBannerOnLoadSuccess alone.
  showBannerOnIntialization = false;
}
