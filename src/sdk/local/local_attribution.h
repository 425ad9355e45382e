#pragma once
#include <memory>

#include "engine/core/world.h"
#include "sdk/attribution_service.h"
#include "sdk/local/event_log.h"

namespace ember::sdk {

/// The attribution service on this machine: lines of the event log
/// ("service":"attribution"); ad revenue is the event "ad_revenue".
class LocalAttribution : public AttributionService {
 public:
  LocalAttribution(World& world, std::shared_ptr<EventLog> log) : world_(world), log_(std::move(log)) {}
  void LogEvent(std::string_view name, const std::map<std::string, std::string>& values) override;
  void LogAdRevenue(const AttributedAdRevenue& revenue) override;

 private:
  World& world_;
  std::shared_ptr<EventLog> log_;
};

}  // namespace ember::sdk
