/*
 * Runs one coroutine that counts seconds and walks a table of minute marks in step with them. At
 * each mark whose switch is on, it sends the mark's name to attribution and analytics, records the
 * minute and raises that mark's static event. The table, Switch and MilestoneEvent share one
 * index, so their orders must agree.
 */
#include "game/services/brox_session_analytics_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/brox_analysis_manager.h"
#include "sdk/services.h"

using namespace ember;
using T = BroxSessionAnalyticsManager::SessionThreshold;

// Rows must stay in ascending minutes, since Count only looks at the next one, and the last row
// sets how long it runs.
const std::array<BroxSessionAnalyticsManager::Milestone, 12> BroxSessionAnalyticsManager::kMilestones{{
    {1, T::Session_1_Minutes, "Session_1_Minutes"},
    {2, T::Session_2_Minutes, "Session_2_Minutes"},
    {3, T::Session_3_Minutes, "Session_3_Minutes"},
    {4, T::Session_4_Minutes, "Session_4_Minutes"},
    {5, T::Session_5_Minutes, "Session_5_Minutes"},
    {10, T::Session_10_Minutes, "Session_10_Minutes"},
    {15, T::Session_15_Minutes, "Session_15_Minutes"},
    {20, T::Session_20_Minutes, "Session_20_Minutes"},
    {25, T::Session_25_Minutes, "Session_25_Minutes"},
    {30, T::Session_30_Minutes, "Session_30_Minutes"},
    {35, T::Session_35_Minutes, "Session_35_Minutes"},
    {40, T::Session_40_Minutes, "Session_40_Minutes"},
}};

bool BroxSessionAnalyticsManager::Switch(size_t milestone) const {
  const bool switches[] = {for1minutes,  for2minutes,  for3minutes,  for4minutes,  for5minutes,  for10minutes,
                           for15minutes, for20minutes, for25minutes, for30minutes, for35minutes, for40minutes};
  return switches[milestone];
}

Event<>& BroxSessionAnalyticsManager::MilestoneEvent(size_t milestone) {
  Event<>* events[] = {&on1minuteMethod,  &on2minuteMethod,  &on3minuteMethod,  &on4minuteMethod,
                       &on5minuteMethod,  &on10minuteMethod, &on15minuteMethod, &on20minuteMethod,
                       &on25minuteMethod, &on30minuteMethod, &on35minuteMethod, &on40minuteMethod};
  return *events[milestone];
}

void BroxSessionAnalyticsManager::Start() { StartRoutine(Count()); }

Routine BroxSessionAnalyticsManager::Count() {
  co_await RealSeconds(0.5);
  // A manager that appears within the first half second is still found; without one the count ends
  // here and no milestone is reached.
  currentMinutes = 0;
  if (!BroxAnalysisManager::instance()) co_return;
  size_t next = 0;
  for (int i = 0; i <= kMilestones.back().minutes * 60; ++i) {
    co_await RealSeconds(1);
    // With i in seconds, the 10-minute row matches at 600, and the loop ends after 2400 for the
    // 40-minute row.
    if (next < kMilestones.size() && i == kMilestones[next].minutes * 60) {
      if (Switch(next)) {
        SendAnalytics(kMilestones[next].name);
        currentMinutes = kMilestones[next].minutes;
        // Raised even if SendAnalytics sent nothing because the main service is not up.
        MilestoneEvent(next).Invoke();
      }
      // Moves on even when the switch is off; otherwise a disabled row would block all later ones,
      // as i never returns to its mark.
      ++next;
    }
  }
}

// Exceptions are logged here so that a failing service does not end the count.
void BroxSessionAnalyticsManager::SendAnalytics(const std::string& name) {
  try {
    BroxAnalysisManager* manager = BroxAnalysisManager::Instance.Get();
    if (!manager || !manager->sendAnalytics) return;
    sdk::Services& services = GetWorld().Get<sdk::Services>();
    if (sdk::AttributionService* attribution = services.Attribution())
      attribution->LogEvent("SESSION", {{"SESSION", name}});
    if (BroxAnalysisManager::Instance && BroxAnalysisManager::Instance->sendAnalytics)
      if (sdk::AnalyticsService* analytics = services.Analytics()) analytics->LogEvent(name);
  } catch (const std::exception& error) {
    Log::Error("session analytics: {}", error.what());
  }
}
