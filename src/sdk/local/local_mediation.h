#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "sdk/ad_mediation.h"
#include "sdk/local/ad_switches.h"
#include "sdk/local/mailbox.h"

namespace ember::sdk {

/// The ad-mediation service that serves by default: a rewarded video with a
/// five-second count, interstitials and banners, all test ads drawn by the
/// game, answering on the main thread a little later. It asks for no consent
/// of its own, so rewards can be earned whatever the player answered.
class LocalMediation : public System, public AdMediation {
 public:
  using System::System;
  // Real seconds before the service answers.
  static constexpr double kStartDelay = 0.5;
  static constexpr double kLoadDelay = 1.0;
  static constexpr double kRetryDelay = 8.0;  // the rewarded video tries again by itself
  static constexpr double kEventDelay = 0.05;
  static constexpr double kBannerRevenue = 0.0004;  // made-up dollars per impression
  static constexpr double kInterstitialRevenue = 0.0038;
  static constexpr double kRewardedRevenue = 0.0105;

  void Configure(const AdSwitches& switches) { switches_ = switches; }

  void SetConsent(bool consent) override { consent_ = consent; }
  void SetMetaData(const std::string& key, const std::string& value) override { metaData_[key] = value; }
  void SetPauseGameDuringAds(bool pause) override { pauseGame_ = pause; }
  void ValidateIntegration() override;
  void Initialize(const std::string& appKey, const std::string& userId, std::vector<MediationFormat> formats) override;
  void SetPaused(bool paused) override { paused_ = paused; }

  bool IsRewardedVideoAvailable() const override { return rewardedReady_; }
  void ShowRewardedVideo(const std::string& placement = {}) override;
  std::unique_ptr<MediationInterstitial> CreateInterstitial(const std::string& adUnitId) override;
  std::unique_ptr<MediationBanner> CreateBanner(const MediationBannerOptions& options) override;

  bool Initialized() const { return initialized_; }
  bool Starting() const { return starting_; }
  std::optional<bool> Consent() const { return consent_; }
  std::string MetaData(const std::string& key) const;
  bool PausedByApp() const { return paused_; }
  bool PausesGame() const { return pauseGame_; }
  const AdSwitches& Switches() const { return switches_; }

  // For the ads this service made.
  AdError RequestFailure() const;
  void Post(double delay, std::function<void()> call, std::weak_ptr<void> owner = {});
  std::weak_ptr<void> Alive() const { return alive_; }
  void ReportImpression(const MediationAdInfo& info, double revenue, const std::string& placement);

  void BeginFrame() override;

 private:
  void LoadRewarded();
  MediationAdInfo RewardedInfo() const;

  Mailbox mailbox_;
  AdSwitches switches_;
  std::optional<bool> consent_;
  std::map<std::string, std::string> metaData_;
  bool pauseGame_ = true;
  bool paused_ = false;
  bool starting_ = false;
  bool initialized_ = false;
  bool rewarded_ = false;  // the rewarded format was asked for at start
  bool rewardedReady_ = false;
  bool rewardedLoading_ = false;
  bool rewardedShowing_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace ember::sdk
