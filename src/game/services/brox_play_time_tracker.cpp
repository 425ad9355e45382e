/*
 * Adds up frame time into a static total that one surviving component owns, and stores it as text
 * in the preferences. Awake loads the total, Update adds to it while the game is active, and saves
 * happen on a timer and on pause, focus loss, quit and destruction. Passing a whole minute raises
 * OnMinutePassed and, if enabled, logs an analytics event.
 */
#include "game/services/brox_play_time_tracker.h"

#include <cctype>
#include <cmath>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/services/brox_analysis_manager.h"
#include "sdk/services.h"

using namespace ember;

int BroxPlayTimeTracker::GetTotalMinutes() { return static_cast<int>(std::floor(TotalSecondsPlayed / 60.0)); }

// The preference store is reached through the live instance, so without one nothing is written.
void BroxPlayTimeTracker::SaveToPrefs() {
  if (!_instance) return;
  Prefs& prefs = _instance->GetWorld().Get<Prefs>();
  prefs.SetString(PrefKey, fmt::format("{}", TotalSecondsPlayed));
  prefs.Flush();
}

void BroxPlayTimeTracker::ResetPlaytime() {
  TotalSecondsPlayed = 0;
  // Cleared together with the total; otherwise no minute would be reported until play time passed
  // the old mark again.
  _lastReportedMinutes = 0;
  SaveToPrefs();
}

// Prefix "game_" gives "game_1_minute" and "game_5_minutes"; an empty prefix gives
// "event_5_minutes", because the name must begin with a letter. The cut to 40 characters comes
// last, so it also covers the added "event_".
std::string BroxPlayTimeTracker::MinuteEventName(const std::string& prefix, int minutes) {
  std::string name = fmt::format("{}{}_{}", prefix, minutes, minutes == 1 ? "minute" : "minutes");
  for (char& c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    c = std::isalnum(u) ? static_cast<char>(std::tolower(u)) : '_';
  }
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) name = "event_" + name;
  if (name.size() > kMaxEventName) name.resize(kMaxEventName);
  return name;
}

void BroxPlayTimeTracker::Awake() {
  if (_instance && _instance.Get() != this) {
    GetWorld().Destroy(Owner());
    return;
  }
  _instance = Ref<BroxPlayTimeTracker>(this);
  GetWorld().DontDestroyOnLoad(Owner());
  const std::string stored = GetWorld().Get<Prefs>().GetString(PrefKey, "0");
  TotalSecondsPlayed = std::max(0.0, BroxAnalysisManager::ParseNumber(stored).value_or(0));
  // Minutes from earlier launches count as reported: a stored 130 seconds gives 2, and the next
  // event comes at 180.
  _lastReportedMinutes = GetTotalMinutes();
  _saveTimer = 0;
  _isActive = GetWorld().Focused();
}

void BroxPlayTimeTracker::OnDestroy() {
  // A duplicate destroyed by Awake is not the instance and does not save.
  if (_instance.Get() == this) SaveToPrefs();
}

void BroxPlayTimeTracker::Update() {
  if (!_isActive) return;
  const float dt = useUnscaledTime ? GetWorld().time.unscaledDeltaTime : GetWorld().time.deltaTime;
  if (dt > 0) TotalSecondsPlayed += dt;
  const int minutes = GetTotalMinutes();
  // A frame that crosses several minutes reports only the latest: going from 59 to 185 seconds
  // raises 3 once.
  if (minutes > _lastReportedMinutes) {
    _lastReportedMinutes = minutes;
    OnMinutePassed.Invoke(minutes);
    if (sendFirebaseMinuteEvents) SendFirebaseMinuteEvent(minutes);
  }
  _saveTimer += dt;
  if (_saveTimer >= autosaveIntervalSeconds) {
    _saveTimer = 0;
    SaveToPrefs();
  }
}

void BroxPlayTimeTracker::OnApplicationPause(bool paused) {
  if (paused) {
    _isActive = false;
    SaveToPrefs();
  } else {
    _isActive = GetWorld().Focused();
  }
}

void BroxPlayTimeTracker::OnApplicationFocus(bool focused) {
  _isActive = focused;
  if (!focused) SaveToPrefs();
}

void BroxPlayTimeTracker::SendFirebaseMinuteEvent(int minutes) {
  if (sdk::AnalyticsService* analytics = GetWorld().Get<sdk::Services>().Analytics())
    analytics->LogEvent(MinuteEventName(firebaseEventPrefix, minutes));
}
