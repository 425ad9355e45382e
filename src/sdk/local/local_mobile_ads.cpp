/*
 * Plays a mobile ads service whose answers wait in a mailbox until BeginFrame finds them due.
 * Initialize must succeed before any request can be filled; after that, RequestFailure decides
 * each load from the switches, the network and the player's consent. The three full-screen formats
 * share one Load template, while banners are built at once and handed this service.
 */
#include "sdk/local/local_mobile_ads.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "sdk/local/mobile_ad_views.h"

namespace ember::sdk {

void LocalMobileAds::Configure(const AdSwitches& switches, const ConsentManager* consent) {
  switches_ = switches;
  // Held as a plain pointer and not owned, so the manager must outlive its use here. Null makes
  // RequestFailure report NoConsent once the network checks pass.
  consent_ = consent;
}

void LocalMobileAds::Post(double delay, std::function<void()> call, std::weak_ptr<void> owner) {
  mailbox_.Post(GetWorld().time.unscaledTime + delay, std::move(call), std::move(owner));
}

void LocalMobileAds::Initialize(std::function<void(std::optional<InitializationStatus>)> done) {
  // A repeat call skips the start delay and reports Ready without looking at the network.
  if (initialized_) {
    Post(
        kEventDelay,
        [this, done = std::move(done)] {
          done(InitializationStatus{{{"local test ads", AdapterStatus::State::Ready, "serving test ads"}}});
        },
        alive_);
    return;
  }
  Post(
      kStartDelay,
      [this, done = std::move(done)] {
        if (switches_.failStartup) {
          // initialized_ stays false here, so a later call goes through the whole start again.
          done(std::nullopt);
          return;
        }
        // Being offline does not fail the start: the service counts as initialized and only the
        // adapter reports NotReady.
        initialized_ = true;
        const bool online = !switches_.noNetwork && GetWorld().Get<Device>().InternetReachable();
        AdapterStatus adapter{"local test ads", online ? AdapterStatus::State::Ready : AdapterStatus::State::NotReady,
                              online ? "serving test ads" : "no network"};
        done(InitializationStatus{{adapter}});
      },
      alive_);
}

AdError LocalMobileAds::RequestFailure() const {
  if (!initialized_) return {AdErrorCode::NotInitialized, "the mobile ads service has not started"};
  if (switches_.noNetwork || !GetWorld().Get<Device>().InternetReachable())
    return {AdErrorCode::Network, "no network connection"};
  // Asked afresh on each request, so a changed answer takes effect without a new Configure. It
  // comes before noFill, so a player who refused gets NoConsent even when there is no ad either.
  if (!consent_ || !consent_->CanRequestAds()) return {AdErrorCode::NoConsent, "the player has not agreed to ads"};
  if (switches_.noFill) return {AdErrorCode::NoFill, "no ad to show"};
  return {};
}

ResponseInfo LocalMobileAds::NextResponse() {
  // Counts up before formatting, so the first id is "local-1".
  return {fmt::format("local-{}", ++served_), "LocalTestAdapter", "local test ads"};
}

std::unique_ptr<BannerView> LocalMobileAds::CreateBanner(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) {
  return std::make_unique<LocalBannerView>(*this, adUnitId, size, position);
}

template <class Ad>
void LocalMobileAds::Load(const std::string& adUnitId, AdLoaded<Ad> done) {
  Log::Debug("mobile ads: loading {}", adUnitId);
  Post(
      kFullScreenLoadDelay,
      [this, done = std::move(done)] {
        // Checked when the delay ends, not when the load was asked for: consent given half a
        // second into the one-second wait still gets an ad.
        if (AdError error = RequestFailure()) {
          done(nullptr, error);
          return;
        }
        std::unique_ptr<Ad> ad;
        // One branch is compiled for each Ad type, as the others would not convert to its pointer.
        // A new format needs its own branch, or ad stays null and is passed on with no error.
        if constexpr (std::is_same_v<Ad, InterstitialAd>) ad = MakeLocalInterstitial(*this);
        if constexpr (std::is_same_v<Ad, RewardedAd>) ad = MakeLocalRewarded(*this);
        if constexpr (std::is_same_v<Ad, AppOpenAd>) ad = MakeLocalAppOpen(*this);
        done(std::move(ad), {});
      },
      alive_);
}

void LocalMobileAds::LoadInterstitial(const std::string& adUnitId, const AdRequest&, AdLoaded<InterstitialAd> done) {
  Load<InterstitialAd>(adUnitId, std::move(done));
}

void LocalMobileAds::LoadRewarded(const std::string& adUnitId, const AdRequest&, AdLoaded<RewardedAd> done) {
  Load<RewardedAd>(adUnitId, std::move(done));
}

void LocalMobileAds::LoadAppOpen(const std::string& adUnitId, const AdRequest&, AdLoaded<AppOpenAd> done) {
  Load<AppOpenAd>(adUnitId, std::move(done));
}

void LocalMobileAds::BeginFrame() { mailbox_.Deliver(GetWorld().time.unscaledTime); }

void LocalMobileAds::Paused(bool paused) {
  appStateChanged.Invoke(paused ? AppState::Background : AppState::Foreground);
}

}  // namespace ember::sdk
