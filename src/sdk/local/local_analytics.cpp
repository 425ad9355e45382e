/*
 * Turns analytics calls into event log lines stamped with the world's clock, and answers the
 * dependency check through the Deliveries that Services holds.
 */
#include "sdk/local/local_analytics.h"

#include "sdk/services.h"

namespace ember::sdk {

// The world and its Deliveries are kept by reference, so both must outlive this object; log must
// not be null.
LocalAnalytics::LocalAnalytics(World& world, std::shared_ptr<EventLog> log, const ServicesConfig& config)
    : world_(world),
      answers_(world.Get<Services>().Answers()),
      log_(std::move(log)),
      failStartUp_(config.analytics.failStartUp) {}

// Uses the same key as the Post in CheckDependencies, so an answer still waiting is withdrawn with
// its service.
LocalAnalytics::~LocalAnalytics() { answers_.Cancel(this); }

void LocalAnalytics::SetConsent(const ConsentSettings& c) {
  log_->Write(world_.Clock().Now(), "analytics", "consent",
              {{"ad_storage", c.adStorage},
               {"analytics_storage", c.analyticsStorage},
               {"ad_user_data", c.adUserData},
               {"ad_personalization", c.adPersonalization}});
}

void LocalAnalytics::CheckDependencies(std::function<void(bool)> done) {
  const bool available = !failStartUp_;
  // The result is captured by value, so the delivered answer reads nothing from this object.
  answers_.Post(this, [done = std::move(done), available] { done(available); });
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  EventLog::Parameters fields;
  // Each value is passed on in its own type, so the log can still tell an integer from a double.
  for (const Parameter& p : parameters)
    std::visit([&](const auto& v) { fields.emplace_back(p.name, EventLog::Value(v)); }, p.value);
  log_->Write(world_.Clock().Now(), "analytics", name, fields);
}

void LocalAnalytics::LogAdImpression(const AdImpression& i) {
  log_->Write(world_.Clock().Now(), "analytics", "paid_ad_impression",
              {{"ad_platform", i.platform},
               {"ad_source", i.source},
               {"ad_unit_name", i.unitName},
               {"ad_format", i.format},
               {"currency", i.currency},
               {"value", i.value}});
}

}  // namespace ember::sdk
