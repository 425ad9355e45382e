#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

/// The installation's total play time over all launches, kept in the
/// preference store; one analytics event each time it passes a whole minute.
class BroxPlayTimeTracker : public ember::Component {
 public:
  static constexpr const char* PrefKey = "PLAYTIME_TOTAL_SECONDS_QDX_V7";
  static constexpr size_t kMaxEventName = 40;

  float autosaveIntervalSeconds = 5;
  bool useUnscaledTime = false;
  bool sendFirebaseMinuteEvents = true;
  std::string firebaseEventPrefix = "game_";

  static inline double TotalSecondsPlayed = 0;
  static inline int _lastReportedMinutes = 0;
  static inline ember::Event<int> OnMinutePassed;
  static inline ember::Ref<BroxPlayTimeTracker> _instance;

  static int GetTotalMinutes();
  static void SaveToPrefs();
  static void ResetPlaytime();
  /// The per-minute event's name: prefix, minutes and unit, made safe for the service.
  static std::string MinuteEventName(const std::string& prefix, int minutes);

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { SaveToPrefs(); }
  void OnDestroy() override;
  void SendFirebaseMinuteEvent(int minutes);

 private:
  float _saveTimer = 0;
  bool _isActive = true;
};
