#pragma once
#include <memory>

#include "engine/core/world.h"
#include "sdk/analytics_service.h"
#include "sdk/attribution_service.h"
#include "sdk/crash_reporter.h"
#include "sdk/deliveries.h"
#include "sdk/remote_config.h"
#include "sdk/review_service.h"
#include "sdk/secondary_analytics.h"
#include "sdk/store.h"

namespace ember::sdk {

/// The outside services of one world, chosen by the application at start
/// (the local providers by default). Each getter gives nullptr while no
/// provider is installed; providers live as long as the world, and their
/// answers reach the game through Answers(), at the start of each frame.
class Services : public System {
 public:
  explicit Services(World& world) : System(world), deliveries_(world.time) {}
  ~Services() override;
  int Order() const override { return 100; }  // after input and the interface
  void BeginFrame() override { deliveries_.RunDue(); }
  Deliveries& Answers() { return deliveries_; }

  Store* GetStore() const { return store_.get(); }
  ReviewService* Review() const { return review_.get(); }
  AnalyticsService* Analytics() const { return analytics_.get(); }
  SecondaryAnalytics* Secondary() const { return secondary_.get(); }
  RemoteConfig* Remote() const { return remote_.get(); }
  AttributionService* Attribution() const { return attribution_.get(); }
  CrashReporter* Crashes() const { return crashes_.get(); }

  void Install(std::unique_ptr<Store> p) { store_ = std::move(p); }
  void Install(std::unique_ptr<ReviewService> p) { review_ = std::move(p); }
  void Install(std::unique_ptr<AnalyticsService> p) { analytics_ = std::move(p); }
  void Install(std::unique_ptr<SecondaryAnalytics> p) { secondary_ = std::move(p); }
  void Install(std::unique_ptr<RemoteConfig> p) { remote_ = std::move(p); }
  void Install(std::unique_ptr<AttributionService> p) { attribution_ = std::move(p); }
  void Install(std::unique_ptr<CrashReporter> p) { crashes_ = std::move(p); }
  /// Drops every provider (before the world's other systems go).
  void Shutdown() override;

 private:
  Deliveries deliveries_;  // first in, last out: providers cancel theirs as they go
  std::unique_ptr<Store> store_;
  std::unique_ptr<ReviewService> review_;
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<SecondaryAnalytics> secondary_;
  std::unique_ptr<RemoteConfig> remote_;
  std::unique_ptr<AttributionService> attribution_;
  std::unique_ptr<CrashReporter> crashes_;
};

}  // namespace ember::sdk
