/*
 * Writes analytics events to the event log at once, while start-up and remote values arrive
 * through the shared deliveries. Remote values can be loaded only after start-up has ended, and
 * stay absent until a load is delivered. Network and fetch outcome are settled at construction.
 */
#include "sdk/local/local_secondary_analytics.h"

#include "engine/core/log.h"
#include "sdk/services.h"

namespace ember::sdk {

LocalSecondaryAnalytics::LocalSecondaryAnalytics(World& world, std::shared_ptr<EventLog> log,
                                                 const ServicesConfig& config)
    : world_(world),
      answers_(world.Get<Services>().Answers()),
      log_(std::move(log)),
      failStartUp_(config.secondAnalytics.failStartUp),
      reachable_(!config.noNetwork && config.secondAnalytics.remote.fetch == FetchOutcome::Success),
      served_(config.secondAnalytics.remote.values) {}

LocalSecondaryAnalytics::~LocalSecondaryAnalytics() { answers_.Cancel(this); }

void LocalSecondaryAnalytics::Initialize() {
  if (starting_ || initialized_) return;
  starting_ = true;
  // Because starting_ remains set, later calls return early too, and LoadRemoteValues keeps ending
  // in its warning.
  if (failStartUp_) return;  // stays "starting" for good, as a stuck SDK does
  answers_.Post(
      this, [this] { initialized_ = true; }, kStartSeconds);
}

// Does not look at initialized_, so events sent before start-up ends are written as well.
void LocalSecondaryAnalytics::NewEvent(std::string_view name, const std::map<std::string, std::string>& parameters) {
  EventLog::Parameters fields;
  for (const auto& [key, value] : parameters) fields.emplace_back(key, value);
  log_->Write(world_.Clock().Now(), "secondary", name, fields);
}

void LocalSecondaryAnalytics::AdRevenue(AdKind kind, std::string_view provider, std::string_view adapter,
                                        double revenue) {
  // Indexed by the number behind AdKind, so the order must match that enum and a new kind needs an
  // entry: 0 gives "reward", 2 gives "banner".
  static constexpr const char* kKinds[] = {"reward", "interstitial", "banner"};
  log_->Write(world_.Clock().Now(), "secondary", "ad_revenue",
              {{"type", kKinds[static_cast<int>(kind)]},
               {"provider", std::string(provider)},
               {"adapter", std::string(adapter)},
               {"revenue", revenue}});
}

void LocalSecondaryAnalytics::LoadRemoteValues() {
  if (!initialized_) {
    Log::Warning("second analytics: remote values asked for before start-up ended");
    return;
  }
  if (!reachable_) return;  // no answer at all, as offline
  answers_.Post(this, [this] {
    // Stored before the event, so listeners can already read the new values.
    values_ = served_;
    onRemoteValuesUpdated.Invoke();
  });
}

std::optional<std::string> LocalSecondaryAnalytics::RemoteValue(std::string_view key,
                                                                std::string_view defaultText) const {
  // Nullopt means no values have arrived yet; once they have, a missing key gives defaultText
  // instead.
  if (!values_) return std::nullopt;
  auto it = values_->find(std::string(key));
  return it == values_->end() ? std::string(defaultText) : it->second;
}

}  // namespace ember::sdk
