#pragma once
#include "game/world/lighting_manager.h"

namespace ember::forest {

/// The forest's day: the clock starts shortly before the day pause at hour 14,
/// holds there for the day, runs on fast through dusk (night falls at 18.5,
/// right after the warning), holds again at hour 1, and dawn comes at 6.
/// About two minutes of day and one of night.
struct ClockTuning {
  static constexpr float kStartHour = 13.5f;
  static constexpr float kNightFallHour = 18.5f;
  static constexpr float kDaybreakHour = 6.0f;
  static constexpr float kDaySeconds = 120;   // held at hour 14 (the remote value overrides)
  static constexpr float kNightSeconds = 60;  // held at hour 1
  static constexpr float kCycleSeconds = 240;
  static constexpr int kSpeed = 24;             // 0.1 hours a second before the first pause
  static constexpr float kFastMultiplier = 15;  // 1.5 hours a second after a pause
  // At 10 frames a second a fast-forward (its own step and the running clock's
  // together) moves 0.3 hours a frame: a tolerance of half that never misses an
  // event, and a re-arm hour above it is never stepped over at midnight, yet
  // stays clear of the events at hour 1.
  static constexpr float kEventsTolerance = 0.2f;
  static constexpr float kResetEventsHour = 0.4f;
};

/// Sets the clock's timing from ClockTuning (the events are left to the caller).
void TuneClock(Melvar::LightingManager& clock);

}  // namespace ember::forest
