/*
 * Plays an ad mediation service by posting delayed calls to a mailbox that BeginFrame empties.
 * Initialize starts the rewarded video cycle: load, become available, show, close, load again. The
 * ready, loading and showing flags keep that cycle to one ad at a time, while interstitials and
 * banners are separate objects that are handed this service.
 */
#include "sdk/local/local_mediation.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "sdk/local/full_screen_ad_view.h"
#include "sdk/local/mediation_ad_views.h"

namespace ember::sdk {

void LocalMediation::Post(double delay, std::function<void()> call, std::weak_ptr<void> owner) {
  mailbox_.Post(GetWorld().time.unscaledTime + delay, std::move(call), std::move(owner));
}

void LocalMediation::ValidateIntegration() {
  Log::Info("ad mediation: local test ads, nothing to integrate; requests never leave the machine");
}

std::string LocalMediation::MetaData(const std::string& key) const {
  auto it = metaData_.find(key);
  return it == metaData_.end() ? std::string() : it->second;
}

void LocalMediation::Initialize(const std::string& appKey, const std::string&, std::vector<MediationFormat> formats) {
  if (starting_ || initialized_) return;
  starting_ = true;
  // An empty list of formats counts as asking for the rewarded video too.
  rewarded_ = formats.empty() || std::ranges::find(formats, MediationFormat::RewardedVideo) != formats.end();
  Log::Debug("ad mediation: starting with key {}", appKey);
  Post(kStartDelay, [this] {
    // Cleared on failure as well, so a later Initialize can try again.
    starting_ = false;
    if (switches_.failStartup) {
      initFailed.Invoke({AdErrorCode::NotInitialized, "the ad mediation service failed to start"});
      return;
    }
    // Set before the event and the load, since RequestFailure turns down everything until then.
    initialized_ = true;
    initSucceeded.Invoke();
    if (rewarded_) LoadRewarded();
  });
}

// The first matching cause wins: with both noNetwork and noFill set, the caller gets Network. An
// empty error means the request would be filled.
AdError LocalMediation::RequestFailure() const {
  if (!initialized_) return {AdErrorCode::NotInitialized, "the ad mediation service has not started"};
  if (switches_.noNetwork || !GetWorld().Get<Device>().InternetReachable())
    return {AdErrorCode::Network, "no network connection"};
  if (switches_.noFill) return {AdErrorCode::NoFill, "no ad to show"};
  return {};
}

MediationAdInfo LocalMediation::RewardedInfo() const {
  return {"rewarded_video", "rewarded_video", "local", "local test ads"};
}

void LocalMediation::LoadRewarded() {
  if (rewardedLoading_ || rewardedReady_) return;
  rewardedLoading_ = true;
  // The outcome is decided when the delay ends, so a network lost meanwhile counts. Offline from
  // the start, a load asked for at 0 s fails at 1 s, is asked for again at 9 s and fails at 10 s.
  Post(kLoadDelay, [this] {
    rewardedLoading_ = false;
    if (RequestFailure()) {
      rewardedUnavailable.Invoke();
      // The service keeps trying by itself, as its rewarded video is its own to load.
      Post(kRetryDelay, [this] { LoadRewarded(); });
      return;
    }
    rewardedReady_ = true;
    rewardedAvailable.Invoke(RewardedInfo());
  });
}

void LocalMediation::ShowRewardedVideo(const std::string& placement) {
  if (!rewardedReady_ || rewardedShowing_) {
    Post(kEventDelay, [this] {
      rewardedShowFailed.Invoke({AdErrorCode::NotReady, "no rewarded video is ready"}, RewardedInfo());
    });
    return;
  }
  // The ad is spent here even if display then fails, which is why the failure path loads another.
  rewardedReady_ = false;
  if (switches_.failDisplay) {
    Post(kEventDelay, [this] {
      rewardedShowFailed.Invoke({AdErrorCode::Display, "the rewarded video could not be displayed"}, RewardedInfo());
      LoadRewarded();
    });
    return;
  }
  rewardedShowing_ = true;
  FullScreenAdView& view = BuildFullScreenAd(GetWorld(), FullScreenAdView::Kind::Rewarded, "local ad mediation");
  view.pauseGame = pauseGame_;
  view.onEarned = [this, placement] {
    // Due at once, while closing waits kEventDelay, so a reward earned before the close falls due
    // ahead of the closed event.
    Post(0, [this, placement] { rewardedEarned.Invoke(Reward{"reward", 1}, RewardedInfo()); });
  };
  view.onClosed = [this](bool) {
    Post(kEventDelay, [this] {
      // Cleared before the event, and only now, so a show asked for between the view closing and
      // this call is still refused.
      rewardedShowing_ = false;
      rewardedClosed.Invoke(RewardedInfo());
      LoadRewarded();
    });
  };
  Post(kEventDelay, [this, placement] {
    rewardedOpened.Invoke(RewardedInfo());
    ReportImpression(RewardedInfo(), kRewardedRevenue, placement);
  });
}

void LocalMediation::ReportImpression(const MediationAdInfo& info, double revenue, const std::string& placement) {
  ImpressionData data;
  data.adNetwork = info.adNetwork;
  data.instanceName = info.instanceName;
  data.adFormat = info.adFormat;
  data.adUnitName = info.adFormat;  // the kind of unit, as revenue reports sort by it
  data.placement = placement;
  data.country = "local";
  data.revenue = revenue;
  data.precision = "ESTIMATED";
  impressionData.Invoke(data);
}

std::unique_ptr<MediationInterstitial> LocalMediation::CreateInterstitial(const std::string& adUnitId) {
  return std::make_unique<LocalMediationInterstitial>(*this, adUnitId);
}

std::unique_ptr<MediationBanner> LocalMediation::CreateBanner(const MediationBannerOptions& options) {
  return std::make_unique<LocalMediationBanner>(*this, options);
}

// Uses the same unscaled time that Post adds its delays to; the two must stay on one clock or
// answers come due at the wrong moment.
void LocalMediation::BeginFrame() { mailbox_.Deliver(GetWorld().time.unscaledTime); }

}  // namespace ember::sdk
