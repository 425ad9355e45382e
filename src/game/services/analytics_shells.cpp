/*
 * Handles the few answers these mostly empty service managers can receive: a start result code, a
 * duplicate icon-ad manager and a location reply in JSON.
 */
#include "game/services/analytics_shells.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"

using namespace ember;

// Zero is success. Code 103 gives index 103 - 101 = 2, "null context", and schedules another
// start; codes outside both cases are ignored.
void BroxSolarEngineAnalyticsManager::OnInitializationResult(int code) {
  if (code == 0) {
    Log::Debug("analytics shell: started");
  } else if (code >= 101 && code <= 104) {
    static const char* reasons[] = {"pre-initialisation missing", "illegal application key", "null context",
                                    "missing distinct id"};
    Log::Warning("analytics shell: {}", reasons[code - 101]);
    Invoke(&BroxSolarEngineAnalyticsManager::Initialize, 10);
  }
}

void OdeeManager::Awake() {
  if (Instance && Instance.Get() != this)
    GetWorld().Destroy(Owner());
  else
    Instance = Ref<OdeeManager>(this);
  Invoke(&OdeeManager::InitializeOdeeSDK, 2);
}

/// An answer from the network: a field that is missing or not text reads as empty.
GeoLocation::IpApiData GeoLocation::IpApiData::CreateFromJSON(const std::string& json) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object, so
  // the caller gets empty fields.
  const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  IpApiData data;
  if (!j.is_object()) return data;
  auto text = [&j](const char* key) {
    const auto at = j.find(key);
    return at != j.end() && at->is_string() ? at->get<std::string>() : std::string();
  };
  data.city = text("city");
  data.country_name = text("country_name");
  data.continent_code = text("continent_code");
  return data;
}

Routine GeoLocation::Locate() { co_await Seconds(0); }
