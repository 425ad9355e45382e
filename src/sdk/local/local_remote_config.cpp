/*
 * Simulates a remote configuration server with two separate sets of values: fetched_, the last set
 * received, and active_, the one callers read. Fetch fills the first through Finish, and Activate
 * copies it into the second. Continuations are posted to the shared deliveries under this object's
 * key.
 */
#include "sdk/local/local_remote_config.h"

#include "sdk/services.h"

namespace ember::sdk {

LocalRemoteConfig::LocalRemoteConfig(World& world, const ServicesConfig& config)
    : world_(world),
      answers_(world.Get<Services>().Answers()),
      server_(config.remoteConfig),
      offline_(config.noNetwork) {
  info_.lastStatus = FetchStatus::Success;  // no fetch yet has failed
}

// The queue belongs to Services and pending answers capture this, so they must be dropped here.
LocalRemoteConfig::~LocalRemoteConfig() { answers_.Cancel(this); }

void LocalRemoteConfig::Fetch(double cacheExpirySeconds, std::function<void(TaskOutcome)> continuation) {
  const double now = world_.Clock().Now();
  // fetched_ is tested because the status starts as Success before anything has arrived. With an
  // expiry of 60 and a fetch at 100, a call at 150 is served from the cache, but one at 160
  // fetches again.
  if (fetched_ && info_.lastStatus == FetchStatus::Success && now - info_.fetchTime < cacheExpirySeconds) {
    // Young enough: served from the cache, still answered later.
    answers_.Post(this, [continuation = std::move(continuation)] { continuation(TaskOutcome::Completed); });
    return;
  }
  ++inFlight_;
  info_.lastStatus = FetchStatus::Pending;
  answers_.Post(
      this, [this, continuation = std::move(continuation)] { Finish(continuation); }, kFetchSeconds);
}

void LocalRemoteConfig::Finish(const std::function<void(TaskOutcome)>& continuation) {
  --inFlight_;
  const double now = world_.Clock().Now();
  if (offline_ || server_.fetch != FetchOutcome::Success) {
    // A failure leaves fetched_ and fetchTime alone, so the last good set can still be activated.
    info_.lastStatus = FetchStatus::Failure;
    const bool throttled = !offline_ && server_.fetch == FetchOutcome::Throttled;
    info_.reason = throttled ? FetchFailureReason::Throttled : FetchFailureReason::Error;
    info_.throttledUntil = throttled ? now + server_.throttleSeconds : 0;
    continuation(TaskOutcome::Failed);
    return;
  }
  fetched_ = server_.values;
  // With two fetches under way, the first success leaves the status Pending and the second sets
  // Success.
  info_.lastStatus = inFlight_ > 0 ? FetchStatus::Pending : FetchStatus::Success;
  info_.reason = FetchFailureReason::None;
  info_.throttledUntil = 0;
  info_.fetchTime = now;
  continuation(TaskOutcome::Completed);
}

void LocalRemoteConfig::Activate(std::function<void(bool)> continuation) {
  // Compared before the copy below, which would make the sets equal. With nothing fetched, the
  // answer is false and active_ stays as it is.
  const bool changed = fetched_ && *fetched_ != active_;
  if (fetched_) active_ = *fetched_;
  answers_.Post(this, [continuation = std::move(continuation), changed] { continuation(changed); });
}

std::map<std::string, RemoteValue> LocalRemoteConfig::AllValues() const {
  std::map<std::string, RemoteValue> values;
  for (const auto& [key, text] : active_) values.emplace(key, RemoteValue(text));
  return values;
}

}  // namespace ember::sdk
