/*
 * Starts the second analytics service, waits until it is ready, and relays its remote-value
 * updates to a static event. Awake subscribes to that event first, then initialises the service,
 * then lets setupRemoteConfig poll for readiness. The four typed getters share RemoteText, which
 * reads the raw text; each converts it or falls back to the caller's default. Ad revenue and level
 * reports go straight to the service and are dropped when there is none.
 */
#include "game/services/brox_byte_brew_analytics_manager.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/ad_constants.h"
#include "game/services/brox_analysis_manager.h"
#include "sdk/services.h"

using namespace ember;

namespace {
// May be null, so callers test the pointer before use.
sdk::SecondaryAnalytics* Secondary(const Component& c) { return c.GetWorld().Get<sdk::Services>().Secondary(); }

// The table is indexed by the enum's value, so its order must follow ProgressionState.
const char* StatusName(BroxByteBrewAnalyticsManager::ProgressionState state) {
  static const char* names[] = {"Started", "Completed", "Failed"};
  return names[static_cast<int>(state)];
}
// Indexed the same way but worded differently: Completed, value 1, is "LevelEnded" here and
// "Completed" in StatusName.
const char* PlainEvent(BroxByteBrewAnalyticsManager::ProgressionState state) {
  static const char* names[] = {"LevelStarted", "LevelEnded", "LevelFailed"};
  return names[static_cast<int>(state)];
}
}  // namespace

void BroxByteBrewAnalyticsManager::Awake() {
  instance = Ref<BroxByteBrewAnalyticsManager>(this);
  if (shouldUpdateTimeDelay) {
    Ref<BroxByteBrewAnalyticsManager> self(this);
    // The event is static and can fire after this component is gone, so the listener tests a Ref
    // instead of using a bare this, and its handle is kept for OnDestroy.
    delayListener_ = remoteConfigByteBrewFetchedComplete.AddListener([self] {
      if (self) self->updatePluginTimeDelay();
    });
  }
  if (sdk::SecondaryAnalytics* secondary = Secondary(*this)) secondary->Initialize();
  setupRemoteConfig();
}

void BroxByteBrewAnalyticsManager::OnDestroy() { remoteConfigByteBrewFetchedComplete.RemoveListener(delayListener_); }

void BroxByteBrewAnalyticsManager::setupRemoteConfig() {
  sdk::SecondaryAnalytics* secondary = Secondary(*this);
  if (!secondary) return;
  // Until the service is ready the method only reschedules itself, so the load and the
  // subscription below run once it is up.
  if (!secondary->Initialized()) {
    Invoke(&BroxByteBrewAnalyticsManager::setupRemoteConfig, 5);
    return;
  }
  secondary->LoadRemoteValues();
  secondary->onRemoteValuesUpdated.AddListener([] { remoteConfigByteBrewFetchedComplete.Invoke(); });
}

// When the key has no value, or one that is not a whole number, the delay becomes 10 and does not
// keep its earlier setting.
void BroxByteBrewAnalyticsManager::updatePluginTimeDelay() {
  if (shouldUpdateTimeDelay && !timeDelayKey.empty()) AdConstants::adDelay = getRemoteConfigValue(timeDelayKey, 10);
}

// An empty result covers three cases: no service, a service not yet ready, and a key without a
// value. The typed getters treat them alike and return their default.
std::optional<std::string> BroxByteBrewAnalyticsManager::RemoteText(const std::string& key,
                                                                    const std::string& fallbackText) const {
  sdk::SecondaryAnalytics* secondary = Secondary(*this);
  if (!secondary || !secondary->Initialized()) {
    Log::Info("The second analytics service is not initialised yet");
    return std::nullopt;
  }
  std::optional<std::string> text = secondary->RemoteValue(key, fallbackText);
  if (!text) Log::Info("{} Key not found", key);
  return text;
}

// A value of 25 is returned as 25, while 2.5 and 3000000000 give the default. NaN also gives it,
// since it never equals its own truncation; the range test must come before the cast, which is
// undefined for a value outside int.
int BroxByteBrewAnalyticsManager::getRemoteConfigValue(const std::string& key, int fallback) const {
  std::optional<std::string> text = RemoteText(key, std::to_string(fallback));
  std::optional<double> number = text ? BroxAnalysisManager::ParseNumber(*text) : std::nullopt;
  // A whole number that an int cannot hold does not parse either.
  if (!number || *number != std::trunc(*number) || *number > std::numeric_limits<int>::max() ||
      *number < std::numeric_limits<int>::min())
    return fallback;
  return static_cast<int>(*number);
}

bool BroxByteBrewAnalyticsManager::getRemoteConfigValue(const std::string& key, bool fallback) const {
  // A value that is not a boolean gives the default rather than failing the caller.
  std::optional<std::string> text = RemoteText(key, fallback ? "true" : "false");
  std::optional<bool> flag = text ? BroxAnalysisManager::ParseBool(*text) : std::nullopt;
  return flag.value_or(fallback);
}

float BroxByteBrewAnalyticsManager::getRemoteConfigValue(const std::string& key, float fallback) const {
  std::optional<std::string> text = RemoteText(key, fmt::format("{}", fallback));
  std::optional<double> number = text ? BroxAnalysisManager::ParseNumber(*text) : std::nullopt;
  return number ? static_cast<float>(*number) : fallback;
}

// Pass the default as a std::string: a bare literal converts to bool first and would select the
// boolean overload.
std::string BroxByteBrewAnalyticsManager::getRemoteConfigValue(const std::string& key,
                                                               const std::string& fallback) const {
  return RemoteText(key, fallback).value_or(fallback);
}

// Needs only that the service exists; unlike LevelAnalytics, it does not ask whether the service
// is initialised.
void BroxByteBrewAnalyticsManager::RewardPaidAdImpression(const std::string& provider, const std::string& adapter,
                                                          double revenue) {
  if (sdk::SecondaryAnalytics* secondary = Secondary(*this))
    secondary->AdRevenue(sdk::SecondaryAnalytics::AdKind::Reward, provider, adapter, revenue);
}

void BroxByteBrewAnalyticsManager::InterstitialPaidAdImpression(const std::string& provider, const std::string& adapter,
                                                                double revenue) {
  if (sdk::SecondaryAnalytics* secondary = Secondary(*this))
    secondary->AdRevenue(sdk::SecondaryAnalytics::AdKind::Interstitial, provider, adapter, revenue);
}

void BroxByteBrewAnalyticsManager::LevelAnalytics(ProgressionState state, int level) {
  sdk::SecondaryAnalytics* secondary = Secondary(*this);
  if (!secondary || !secondary->Initialized()) return;
  Log::Debug("level analytics: {} {}", StatusName(state), level);
  // One call sends two events: for level 7 failed, "LEVEL_ANALYSIS" with LEVEL "7" and STATUS
  // "Failed", then a plain "LevelFailed" without the level.
  secondary->NewEvent("LEVEL_ANALYSIS", {{"LEVEL", std::to_string(level)}, {"STATUS", StatusName(state)}});
  secondary->NewEvent(PlainEvent(state));
}
