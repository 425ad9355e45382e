#pragma once
#include <memory>

#include "engine/core/world.h"
#include "sdk/analytics_service.h"
#include "sdk/deliveries.h"
#include "sdk/local/event_log.h"
#include "sdk/local/services_config.h"

namespace ember::sdk {

/// The main analytics service on this machine: every event becomes a line of
/// the event log ("service":"analytics"). The dependency check answers a
/// little later, failing when the services file says its start-up fails.
class LocalAnalytics : public AnalyticsService {
 public:
  LocalAnalytics(World& world, std::shared_ptr<EventLog> log, const ServicesConfig& config);
  ~LocalAnalytics() override;

  void SetConsent(const ConsentSettings& consent) override;
  void CheckDependencies(std::function<void(bool available)> done) override;
  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
  void LogAdImpression(const AdImpression& impression) override;

 private:
  World& world_;
  Deliveries& answers_;
  std::shared_ptr<EventLog> log_;
  bool failStartUp_;
};

}  // namespace ember::sdk
