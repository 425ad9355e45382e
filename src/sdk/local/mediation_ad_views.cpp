/*
 * Imitates ads that load, appear and close by posting delayed letters to the mediation service,
 * which then fire the ad's events. Each ad passes its token_ along with its letters, so they are
 * dropped once the ad is destroyed. The interstitial goes from loading to ready to shown and needs
 * a new load after that, while the banner keeps one piece of art and switches it on and off.
 */
#include "sdk/local/mediation_ad_views.h"

#include "engine/ui/button.h"
#include "sdk/local/banner_art.h"
#include "sdk/local/full_screen_ad_view.h"

namespace ember::sdk {
namespace {
constexpr const char* kSource = "local ad mediation";
}  // namespace

LocalMediationInterstitial::LocalMediationInterstitial(LocalMediation& service, std::string adUnitId)
    : service_(&service), serviceAlive_(service.Alive()), adUnitId_(std::move(adUnitId)) {}

MediationAdInfo LocalMediationInterstitial::Info() const {
  return {adUnitId_, "interstitial", "local", "local test ads"};
}

void LocalMediationInterstitial::Load() {
  // Asking again while loading or ready is ignored and raises no further event.
  if (serviceAlive_.expired() || loading_ || ready_) return;
  loading_ = true;
  Post(LocalMediation::kLoadDelay, [this] {
    // Cleared before the events fire, so a loadFailed handler can call Load again straight away.
    loading_ = false;
    if (AdError error = service_->RequestFailure()) {
      loadFailed.Invoke(error);
      return;
    }
    ready_ = true;
    loaded.Invoke(Info());
  });
}

void LocalMediationInterstitial::Show(const std::string& placement) {
  if (serviceAlive_.expired()) return;
  if (!ready_) {
    Post(LocalMediation::kEventDelay, [this] {
      displayFailed.Invoke({AdErrorCode::NotReady, "the interstitial has not loaded"}, Info());
    });
    return;
  }
  // Cleared ahead of the failDisplay test, so a failed display uses up the load too.
  ready_ = false;  // one show a load
  if (service_->Switches().failDisplay) {
    Post(LocalMediation::kEventDelay, [this] {
      displayFailed.Invoke({AdErrorCode::Display, "the interstitial could not be displayed"}, Info());
    });
    return;
  }
  FullScreenAdView& view = BuildFullScreenAd(service_->GetWorld(), FullScreenAdView::Kind::Interstitial, kSource);
  view.pauseGame = service_->PausesGame();
  // The view may close after this ad is gone, so its callback tests a weak token before touching
  // this. Capturing token_ itself would keep the token alive and defeat the test.
  std::weak_ptr<void> token = token_;
  view.onClosed = [this, token](bool) {
    if (!token.expired()) Post(LocalMediation::kEventDelay, [this] { closed.Invoke(Info()); });
  };
  Post(LocalMediation::kEventDelay, [this, placement] {
    displayed.Invoke(Info());
    service_->ReportImpression(Info(), LocalMediation::kInterstitialRevenue, placement);
  });
}

LocalMediationBanner::LocalMediationBanner(LocalMediation& service, MediationBannerOptions options)
    : service_(&service), serviceAlive_(service.Alive()), options_(std::move(options)) {
  shown_ = options_.displayOnLoad;
}

LocalMediationBanner::~LocalMediationBanner() {
  // The art belongs to the world, which is reached through the service, so it can be removed only
  // while the service lives.
  if (Object* art = art_.Get(); art && !serviceAlive_.expired()) service_->GetWorld().Destroy(*art);
}

MediationAdInfo LocalMediationBanner::Info() const { return {options_.adUnitId, "banner", "local", "local test ads"}; }

void LocalMediationBanner::Load() {
  if (serviceAlive_.expired() || loading_) return;
  loading_ = true;
  service_->Post(
      LocalMediation::kLoadDelay,
      [this] {
        loading_ = false;
        if (AdError error = service_->RequestFailure()) {
          loadFailed.Invoke(error);
          return;
        }
        // Built on the first successful load and reused by later ones, which also keeps the click
        // listener from being added twice.
        if (art_.Empty()) {
          art_ = BuildBannerArt(service_->GetWorld(), options_.size, options_.position, kSource);
          std::weak_ptr<void> token = token_;
          art_->FindChild("Frame")->GetComponent<Button>()->onClick.AddListener([this, token] {
            if (!token.expired())
              service_->Post(
                  LocalMediation::kEventDelay, [this] { clicked.Invoke(Info()); }, token_);
          });
        }
        art_->SetActive(shown_);
        loaded.Invoke(Info());
        if (shown_) Displayed();
      },
      token_);
}

void LocalMediationBanner::Displayed() {
  if (service_->Switches().failDisplay) {
    // shown_ stays true here, so the next Load tries to display again, and so does Show, as the
    // art is no longer visible.
    art_->SetActive(false);
    displayFailed.Invoke({AdErrorCode::Display, "the banner could not be displayed"}, Info());
    return;
  }
  displayed.Invoke(Info());
  service_->ReportImpression(Info(), LocalMediation::kBannerRevenue, options_.placement);
}

void LocalMediationBanner::Show() {
  const bool wasShown = Visible();
  // Remembered even without art: a Show before the load finishes takes effect when it does.
  shown_ = true;
  if (Object* art = art_.Get(); art && !wasShown) {
    art->SetActive(true);
    service_->Post(
        LocalMediation::kEventDelay,
        [this] {
          // Hide may have been called during the delay, in which case no impression is reported.
          if (Visible()) Displayed();
        },
        token_);
  }
}

void LocalMediationBanner::Hide() {
  shown_ = false;
  if (Object* art = art_.Get()) art->SetActive(false);
}

bool LocalMediationBanner::Visible() const {
  Object* art = art_.Get();
  return art && art->ActiveSelf();
}

}  // namespace ember::sdk
