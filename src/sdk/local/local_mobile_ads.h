#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "sdk/consent.h"
#include "sdk/local/ad_switches.h"
#include "sdk/local/mailbox.h"
#include "sdk/mobile_ads.h"

namespace ember::sdk {

/// The mobile ads service that serves by default: test ads drawn by the game,
/// answering on the main thread a little later, sending nothing anywhere.
/// Without the player's consent it serves nothing.
class LocalMobileAds : public System, public MobileAds {
 public:
  using System::System;
  // Real seconds before the service answers.
  static constexpr double kStartDelay = 0.5;
  static constexpr double kBannerLoadDelay = 0.6;
  static constexpr double kFullScreenLoadDelay = 1.0;
  static constexpr double kEventDelay = 0.05;  // shows, closes and paid events

  /// `consent` decides whether ads may be served; none means no consent.
  void Configure(const AdSwitches& switches, const ConsentManager* consent);

  void SetPauseAppOnBackground(bool pause) override { pauseOnBackground_ = pause; }
  // Always the main thread here: the service has no thread of its own.
  void SetRaiseEventsOnMainThread(bool mainThread) override { mainThread_ = mainThread; }
  void SetTestDevices(std::vector<std::string> deviceIds) override { testDevices_ = std::move(deviceIds); }
  void Initialize(std::function<void(std::optional<InitializationStatus>)> done) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;
  void LoadInterstitial(const std::string& adUnitId, const AdRequest& request, AdLoaded<InterstitialAd> done) override;
  void LoadRewarded(const std::string& adUnitId, const AdRequest& request, AdLoaded<RewardedAd> done) override;
  void LoadAppOpen(const std::string& adUnitId, const AdRequest& request, AdLoaded<AppOpenAd> done) override;

  bool Initialized() const { return initialized_; }
  bool PausesAppOnBackground() const { return pauseOnBackground_; }
  bool EventsOnMainThread() const { return mainThread_; }
  const std::vector<std::string>& TestDevices() const { return testDevices_; }
  const AdSwitches& Switches() const { return switches_; }

  // For the ads this service made.
  /// Why a request made now would come back empty; no error when it would fill.
  AdError RequestFailure() const;
  void Post(double delay, std::function<void()> call, std::weak_ptr<void> owner);
  std::weak_ptr<void> Alive() const { return alive_; }
  ResponseInfo NextResponse();

  void BeginFrame() override;
  void Paused(bool paused) override;

 private:
  template <class Ad>
  void Load(const std::string& adUnitId, AdLoaded<Ad> done);

  Mailbox mailbox_;
  AdSwitches switches_;
  const ConsentManager* consent_ = nullptr;
  std::vector<std::string> testDevices_;
  bool pauseOnBackground_ = false;
  bool mainThread_ = true;
  bool initialized_ = false;
  int served_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace ember::sdk
