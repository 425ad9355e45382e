// The facade's analytics calls and its copy of the remote values.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/services/brox_analysis_manager.h"
#include "game/services/brox_byte_brew_analytics_manager.h"
#include "game/services/my_ads_functions.h"
#include "sdk/services.h"

using namespace ember;

// Sends the same name to both analytics services. Each is tested separately, so a missing one does
// not keep the event from the other.
void MyAdsFunctions::FirebaseEvent(const std::string& name) {
  sdk::Services& services = GetWorld().Get<sdk::Services>();
  if (sdk::AnalyticsService* analytics = services.Analytics()) analytics->LogEvent(name);
  if (sdk::SecondaryAnalytics* secondary = services.Secondary()) secondary->NewEvent(name);
  Log::Debug("analytics event {}", name);
}

// The state is clamped to 0..2 before the cast, so 5 is sent as 2 and -1 as 0. The log line shows
// the value as it was passed.
void MyAdsFunctions::ByteBrewEvent(int state, int level) {
  Log::Debug("{}_{}", state, level);
  if (BroxByteBrewAnalyticsManager::instance)
    BroxByteBrewAnalyticsManager::instance->LevelAnalytics(
        static_cast<BroxByteBrewAnalyticsManager::ProgressionState>(std::clamp(state, 0, 2)), level);
}

// The level is part of the parameter's name as well as its value: level 7 sends "Event_" with
// "AppsFlyer_Level_Num_7_Start_" set to "7".
void MyAdsFunctions::AppsFlyerEventCallForLevel(int level) {
  const std::string n = std::to_string(level);
  if (sdk::AttributionService* attribution = GetWorld().Get<sdk::Services>().Attribution())
    attribution->LogEvent("Event_", {{"AppsFlyer_Level_Num_" + n + "_Start_", n}});
  Log::Debug("Event_AppsFlyer_Level_Num_{}_Start", n);
}

void MyAdsFunctions::AppOpenLevelWinCounter() {
  Prefs& prefs = GetWorld().Get<Prefs>();
  const int count = prefs.GetInt(AppOpenLevelWinCounterString) + 1;
  prefs.SetInt(AppOpenLevelWinCounterString, count);
  Log::Debug("Total_Levels_Win = {}", count);
}

// Works purely by position, so the order of remote_Data must match the indices below; inserting an
// entry in the middle would shift every value after it.
void MyAdsFunctions::Load_Remote_Config() {
  BroxAnalysisManager* manager = BroxAnalysisManager::instance();
  if (!manager) return;
  const auto& entries = manager->remote_Data;
  constexpr size_t kEntries = 18;
  // Checked before the first assignment, so a short list changes nothing instead of leaving a mix
  // of old and new values. Entries beyond the eighteenth are ignored.
  if (entries.size() < kEntries) {
    Log::Error("The remote configuration holds {} entries, not {}; the ads keep their values", entries.size(),
               kEntries);
    return;
  }
  auto number = [&](size_t i) { return entries[i].DefaultValue_Number; };
  auto flag = [&](size_t i) { return entries[i].DefaultValue_Boolean; };
  // Entries 0 to 3 fill the four interstitial thresholds, which is why the single values start at
  // 4. The highest index used is 17, matching kEntries; a new entry needs both changed.
  for (size_t i = 0; i < adTimerMAX.size(); ++i) adTimerMAX[i] = number(i);
  appOpenSkip = flag(4);
  playBtnAdEnable = flag(5);
  ShotGunCount = number(6);
  ShotGunAmmoCount = number(7);
  DoubleBarrelCount = number(8);
  DoubleBarrelAmmoCount = number(9);
  Ak47Count = number(10);
  Ak47AmmoCount = number(11);
  ScarlCount = number(12);
  ScarlAmmoCount = number(13);
  AxeCount = number(14);
  IsNightAd = flag(15);
  DayDuration = number(16);
  NightDuration = number(17);
}
