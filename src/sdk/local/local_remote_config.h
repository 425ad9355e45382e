#pragma once
#include <optional>

#include "engine/core/world.h"
#include "sdk/deliveries.h"
#include "sdk/local/services_config.h"
#include "sdk/remote_config.h"

namespace ember::sdk {

/// The main remote configuration on this machine. The "server" holds the
/// values of the services file; a fetch answers about 0.6 s later, or fails
/// (no network, "failure") or is throttled as the file says. Nothing is in
/// force until a fetched set is activated.
class LocalRemoteConfig : public RemoteConfig {
 public:
  static constexpr double kFetchSeconds = 0.6;

  LocalRemoteConfig(World& world, const ServicesConfig& config);
  ~LocalRemoteConfig() override;

  void Fetch(double cacheExpirySeconds, std::function<void(TaskOutcome)> continuation) override;
  void Activate(std::function<void(bool changed)> continuation) override;
  FetchInfo Info() const override { return info_; }
  std::map<std::string, RemoteValue> AllValues() const override;

 private:
  void Finish(const std::function<void(TaskOutcome)>& continuation);

  World& world_;
  Deliveries& answers_;
  RemoteServiceConfig server_;
  bool offline_;
  FetchInfo info_;
  int inFlight_ = 0;
  std::optional<std::map<std::string, std::string>> fetched_;
  std::map<std::string, std::string> active_;
};

}  // namespace ember::sdk
