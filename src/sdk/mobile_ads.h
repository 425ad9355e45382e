#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "sdk/ad_types.h"

namespace ember::sdk {

/// The application as the mobile ads service sees it.
enum class AppState { Foreground, Background };

/// How one mediated network of the mobile ads service came up at start.
struct AdapterStatus {
  enum class State { NotReady, Ready };
  std::string name;
  State state = State::NotReady;
  std::string description;
};

struct InitializationStatus {
  std::vector<AdapterStatus> adapters;
};

/// Targeting of one ad request; the game sends empty ones.
struct AdRequest {
  std::vector<std::string> keywords;
};

/// A banner or medium rectangle on screen. The service shows it once it has
/// loaded; destroying the owner takes it off the screen for good. Events come
/// on the main thread, after the call that caused them has returned.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;
  virtual AdSize Size() const = 0;
  virtual ResponseInfo GetResponseInfo() const = 0;

  Event<> loaded;
  Event<AdError> loadFailed;
  Event<> fullScreenOpened;  // the player tapped it and its page covers the game
  Event<> fullScreenClosed;
  Event<> impression;
  Event<> clicked;
  Event<AdValue> paid;  // revenue of an impression
};

/// A loaded ad that covers the screen until the player closes it. One show per
/// ad: load another for the next.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual void Show() = 0;
  virtual ResponseInfo GetResponseInfo() const = 0;

  Event<> opened;
  Event<> closed;
  Event<AdError> failedToPresent;
  Event<> impression;
  Event<> clicked;
  Event<AdValue> paid;
};

class InterstitialAd : public FullScreenAd {};

class RewardedAd : public FullScreenAd {
 public:
  virtual Reward GetReward() const = 0;
  /// Raised before `closed` when the player watched long enough.
  Event<Reward> earned;
};

class AppOpenAd : public FullScreenAd {};

/// The answer to a load: the ad, or why there is none.
template <class Ad>
using AdLoaded = std::function<void(std::unique_ptr<Ad> ad, AdError error)>;

/// The mobile ads service: banners, medium rectangles and full-screen formats
/// by ad unit identifier.
class MobileAds {
 public:
  virtual ~MobileAds() = default;

  // Set before Initialize.
  virtual void SetPauseAppOnBackground(bool pause) = 0;
  virtual void SetRaiseEventsOnMainThread(bool mainThread) = 0;
  /// Devices that always receive test ads.
  virtual void SetTestDevices(std::vector<std::string> deviceIds) = 0;

  /// Starts the service; `done` receives the adapters' states, or nothing when
  /// the start failed. Loads before it completes fail as NotInitialized.
  virtual void Initialize(std::function<void(std::optional<InitializationStatus>)> done) = 0;

  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
  virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                AdLoaded<InterstitialAd> done) = 0;
  virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request, AdLoaded<RewardedAd> done) = 0;
  virtual void LoadAppOpen(const std::string& adUnitId, const AdRequest& request, AdLoaded<AppOpenAd> done) = 0;

  /// The application came to the front or went behind.
  Event<AppState> appStateChanged;
};

}  // namespace ember::sdk
