/*
 * Turns each attribution call straight into one event log line stamped with the world's clock.
 */
#include "sdk/local/local_attribution.h"

namespace ember::sdk {

void LocalAttribution::LogEvent(std::string_view name, const std::map<std::string, std::string>& values) {
  EventLog::Parameters fields;
  for (const auto& [key, value] : values) fields.emplace_back(key, value);
  log_->Write(world_.Clock().Now(), "attribution", name, fields);
}

void LocalAttribution::LogAdRevenue(const AttributedAdRevenue& r) {
  EventLog::Parameters fields{{"monetization_network", r.monetizationNetwork},
                              {"mediation_network", r.mediationNetwork},
                              {"currency", r.currency},
                              {"revenue", r.revenue}};
  // Extras follow the four fixed fields in key order; one keyed "currency" is appended as a second
  // entry and does not replace the first.
  for (const auto& [key, value] : r.extra) fields.emplace_back(key, value);
  log_->Write(world_.Clock().Now(), "attribution", "ad_revenue", fields);
}

}  // namespace ember::sdk
