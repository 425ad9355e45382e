/*
 * Provides the test ads of the local mobile ads service. Full-screen ads share one template, are
 * created already loaded and can be shown once; banners load after a delay and can be loaded
 * again. Both kinds raise their events from letters posted to the service, tied to the ad's token_
 * so that they die with it.
 */
#include "sdk/local/mobile_ad_views.h"

#include <type_traits>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "sdk/local/banner_art.h"
#include "sdk/local/full_screen_ad_view.h"

namespace ember::sdk {
namespace {

constexpr const char* kSource = "local mobile ads";

// Amounts are in micros: 4200 stands for 0.0042 USD.
AdValue Revenue(int64_t micros) { return {micros, "USD", AdValue::Precision::Estimated}; }

/// One full-screen test ad: shown once, drawn over everything while up.
template <class Base>
class LocalFullScreen : public Base {
 public:
  // The response is taken at construction, because such an ad counts as loaded from the moment it
  // exists.
  LocalFullScreen(LocalMobileAds& service, FullScreenAdView::Kind kind, int64_t micros)
      : service_(&service), alive_(service.Alive()), kind_(kind), micros_(micros), response_(service.NextResponse()) {}

  ResponseInfo GetResponseInfo() const override { return response_; }

  void Show() override {
    if (alive_.expired()) return;
    if (shown_) {
      Post([this] { this->failedToPresent.Invoke({AdErrorCode::NotReady, "this ad was shown already"}); });
      return;
    }
    // Never reset, and set before the failDisplay test, so an ad that failed to display can't be
    // retried either.
    shown_ = true;
    if (service_->Switches().failDisplay) {
      Post([this] { this->failedToPresent.Invoke({AdErrorCode::Display, "the ad could not be displayed"}); });
      return;
    }
    FullScreenAdView& view = BuildFullScreenAd(service_->GetWorld(), kind_, kSource);
    std::weak_ptr<void> token = token_;
    // Decided at compile time: earned and GetReward are needed only from a rewarded base, and for
    // other bases this branch is not instantiated.
    if constexpr (std::is_base_of_v<RewardedAd, Base>) {
      view.onEarned = [this, token] {
        if (!token.expired()) Post([this] { this->earned.Invoke(this->GetReward()); });
      };
    }
    view.onClosed = [this, token](bool) {
      // The token comes first, since alive_ is itself a member of the ad and can be read only
      // while the ad exists.
      if (!token.expired() && !alive_.expired()) Post([this] { this->closed.Invoke(); });
    };
    // One letter carries all three events, so they arrive together and in this order.
    Post([this] {
      this->opened.Invoke();
      this->impression.Invoke();
      this->paid.Invoke(Revenue(micros_));
    });
  }

 protected:
  void Post(std::function<void()> call) { service_->Post(LocalMobileAds::kEventDelay, std::move(call), token_); }

  LocalMobileAds* service_;
  std::weak_ptr<void> alive_;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
  FullScreenAdView::Kind kind_;
  int64_t micros_;
  ResponseInfo response_;
  bool shown_ = false;
};

// Supplies the fixed reward, one unit of "reward", that the earned event hands out.
class LocalRewarded : public LocalFullScreen<RewardedAd> {
 public:
  using LocalFullScreen::LocalFullScreen;
  Reward GetReward() const override { return {"reward", 1}; }
};

}  // namespace

std::unique_ptr<InterstitialAd> MakeLocalInterstitial(LocalMobileAds& service) {
  return std::make_unique<LocalFullScreen<InterstitialAd>>(service, FullScreenAdView::Kind::Interstitial,
                                                           kInterstitialMicros);
}

std::unique_ptr<RewardedAd> MakeLocalRewarded(LocalMobileAds& service) {
  // Uses the subclass rather than the bare template, because the reward is defined there.
  return std::make_unique<LocalRewarded>(service, FullScreenAdView::Kind::Rewarded, kRewardedMicros);
}

std::unique_ptr<AppOpenAd> MakeLocalAppOpen(LocalMobileAds& service) {
  return std::make_unique<LocalFullScreen<AppOpenAd>>(service, FullScreenAdView::Kind::AppOpen, kAppOpenMicros);
}

LocalBannerView::LocalBannerView(LocalMobileAds& service, std::string adUnitId, AdSize size, AdPosition position)
    : service_(&service),
      serviceAlive_(service.Alive()),
      adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position) {}

LocalBannerView::~LocalBannerView() {
  // Reaches the world through the service, so the art is removed only if the service is still
  // there.
  if (Object* art = art_.Get(); art && !serviceAlive_.expired()) service_->GetWorld().Destroy(*art);
}

void LocalBannerView::Load(const AdRequest&) {
  // One load at a time: a call during a pending load is dropped without an event.
  if (serviceAlive_.expired() || loading_) return;
  loading_ = true;
  service_->Post(
      LocalMobileAds::kBannerLoadDelay, [this] { Loaded(); }, token_);
}

void LocalBannerView::Loaded() {
  loading_ = false;
  // Returns before the art is touched, so a failed reload leaves an earlier banner and its
  // response in place.
  if (AdError error = service_->RequestFailure()) {
    loadFailed.Invoke(error);
    return;
  }
  response_ = service_->NextResponse();
  // Later loads reuse the art and its single click listener, so one click isn't reported twice.
  if (art_.Empty()) {
    art_ = BuildBannerArt(service_->GetWorld(), size_, position_, kSource);
    std::weak_ptr<void> token = token_;
    art_->FindChild("Frame")->GetComponent<Button>()->onClick.AddListener([this, token] {
      if (!token.expired())
        service_->Post(
            LocalMobileAds::kEventDelay, [this] { clicked.Invoke(); }, token_);
    });
  }
  // A banner hidden during the load still reports loaded, but neither an impression nor revenue.
  ShowArt(!hidden_);
  loaded.Invoke();
  if (!hidden_) {
    impression.Invoke();
    const bool medium = size_.kind == AdSize::Kind::MediumRectangle;
    // A medium rectangle pays 1200 micros, other sizes 450.
    paid.Invoke(Revenue(medium ? kMediumRectangleMicros : kBannerMicros));
  }
}

void LocalBannerView::Show() {
  // Kept even when there is no art yet; Loaded reads it to decide whether the new art appears.
  hidden_ = false;
  ShowArt(true);
}

void LocalBannerView::Hide() {
  hidden_ = true;
  ShowArt(false);
}

bool LocalBannerView::Visible() const {
  Object* art = art_.Get();
  return art && art->ActiveSelf();
}

void LocalBannerView::ShowArt(bool shown) {
  if (Object* art = art_.Get()) art->SetActive(shown);
}

}  // namespace ember::sdk
