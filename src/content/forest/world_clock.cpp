/*
 * Copies the forest's ClockTuning values into a LightingManager, with fast forward and events
 * switched on.
 */
#include "content/forest/world_clock.h"

namespace ember::forest {

void TuneClock(Melvar::LightingManager& clock) {
  using T = ClockTuning;
  clock.StartTime = T::kStartHour;
  // Set along with StartTime, so the clock already stands at the starting hour.
  clock.TimeOfDay = T::kStartHour;
  clock.DayDuration = T::kDaySeconds;
  clock.NightDuration = T::kNightSeconds;
  clock.CycleDuration = T::kCycleSeconds;
  clock.speed = T::kSpeed;
  clock.UseFastForward = true;
  clock.FastForwardMultiplier = T::kFastMultiplier;
  clock.IsEventsOn = true;
  clock.eventsTolerance = T::kEventsTolerance;
  clock.ResetEventsTime = T::kResetEventsHour;
}

}  // namespace ember::forest
