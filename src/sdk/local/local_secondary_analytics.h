#pragma once
#include <memory>

#include "engine/core/world.h"
#include "sdk/deliveries.h"
#include "sdk/local/event_log.h"
#include "sdk/local/services_config.h"
#include "sdk/secondary_analytics.h"

namespace ember::sdk {

/// The second analytics service on this machine: events are lines of the
/// event log ("service":"secondary"); its remote values come from the
/// services file. Start-up takes about half a second, and never ends when
/// the file says it fails; values arrive only when its fetch succeeds and
/// there is a network.
class LocalSecondaryAnalytics : public SecondaryAnalytics {
 public:
  static constexpr double kStartSeconds = 0.5;

  LocalSecondaryAnalytics(World& world, std::shared_ptr<EventLog> log, const ServicesConfig& config);
  ~LocalSecondaryAnalytics() override;

  void Initialize() override;
  bool Initialized() const override { return initialized_; }
  void NewEvent(std::string_view name, const std::map<std::string, std::string>& parameters) override;
  void AdRevenue(AdKind kind, std::string_view provider, std::string_view adapter, double revenue) override;
  void LoadRemoteValues() override;
  std::optional<std::string> RemoteValue(std::string_view key, std::string_view defaultText) const override;

 private:
  World& world_;
  Deliveries& answers_;
  std::shared_ptr<EventLog> log_;
  bool failStartUp_;
  bool reachable_;  // a network, and a fetch that succeeds
  std::map<std::string, std::string> served_;
  std::optional<std::map<std::string, std::string>> values_;
  bool starting_ = false;
  bool initialized_ = false;
};

}  // namespace ember::sdk
