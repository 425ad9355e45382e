#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "sdk/ad_types.h"

namespace ember::sdk {

enum class MediationFormat { RewardedVideo, Interstitial, Banner };

/// Which network served an ad, passed with the mediation service's events.
struct MediationAdInfo {
  std::string adUnitId;
  std::string adFormat;  // "interstitial", "rewarded_video", "banner"
  std::string adNetwork;
  std::string instanceName;
};

/// One paid impression, as the mediation service reports it.
struct ImpressionData {
  std::string adNetwork;
  std::string instanceName;
  std::string adFormat;
  std::string adUnitName;  // the mediation ad unit, "rewarded_video", "interstitial", ...
  std::string placement;
  std::string country;
  std::optional<double> revenue;  // US dollars
  std::string precision;
};

/// A mediated interstitial: load, wait until ready, show once.
class MediationInterstitial {
 public:
  virtual ~MediationInterstitial() = default;
  virtual void Load() = 0;
  virtual bool IsReady() const = 0;
  virtual void Show(const std::string& placement = {}) = 0;

  Event<MediationAdInfo> loaded;
  Event<AdError> loadFailed;
  Event<MediationAdInfo> displayed;
  Event<AdError, MediationAdInfo> displayFailed;
  Event<MediationAdInfo> clicked;
  Event<MediationAdInfo> closed;
  Event<MediationAdInfo> infoChanged;
};

struct MediationBannerOptions {
  std::string adUnitId;
  AdSize size = AdSize::Banner();
  AdPosition position = AdPosition::Bottom;
  std::string placement;
  bool displayOnLoad = true;
  bool respectSafeArea = false;  // keep out of the screen's notch
};

/// A mediated banner; hiding keeps it loaded, destroying the owner removes it.
class MediationBanner {
 public:
  virtual ~MediationBanner() = default;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;

  Event<MediationAdInfo> loaded;
  Event<AdError> loadFailed;
  Event<MediationAdInfo> displayed;
  Event<AdError, MediationAdInfo> displayFailed;
  Event<MediationAdInfo> clicked;
  Event<MediationAdInfo> collapsed;
  Event<MediationAdInfo> leftApplication;
  Event<MediationAdInfo> expanded;
};

/// The ad-mediation service: one app key, a rewarded video it loads by itself
/// once started, interstitials and banners by ad unit, and paid impressions.
/// Events come on the main thread, after the call that caused them returned.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  // Privacy and behaviour, set before Initialize.
  virtual void SetConsent(bool consent) = 0;
  /// Privacy flags by key ("do_not_sell" = "false", ...); values are strings.
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  /// Stops the game's time while a full-screen ad covers it.
  virtual void SetPauseGameDuringAds(bool pause) = 0;
  /// Logs what of the service's set-up is missing.
  virtual void ValidateIntegration() = 0;

  virtual void Initialize(const std::string& appKey, const std::string& userId,
                          std::vector<MediationFormat> formats) = 0;
  Event<> initSucceeded;
  Event<AdError> initFailed;

  /// The application was paused or resumed.
  virtual void SetPaused(bool paused) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placement = {}) = 0;
  Event<MediationAdInfo> rewardedOpened;
  Event<MediationAdInfo> rewardedClosed;
  Event<MediationAdInfo> rewardedAvailable;
  Event<> rewardedUnavailable;
  Event<AdError, MediationAdInfo> rewardedShowFailed;
  Event<Reward, MediationAdInfo> rewardedEarned;  // before rewardedClosed
  Event<MediationAdInfo> rewardedClicked;

  virtual std::unique_ptr<MediationInterstitial> CreateInterstitial(const std::string& adUnitId) = 0;
  virtual std::unique_ptr<MediationBanner> CreateBanner(const MediationBannerOptions& options) = 0;

  Event<ImpressionData> impressionData;
};

}  // namespace ember::sdk
