#include "game/world/night_counter.h"

#include <fmt/format.h>

void NightCounter::OnEnable() { StartRoutine(Countdown()); }

/// Five seconds of game time in all, so that a warning shown five seconds
/// before the end of the day pause ends with it.
ember::Routine NightCounter::Countdown() {
  for (int seconds = 5; seconds > 0; --seconds) {
    Counter->SetText(fmt::format("NIGHT IS COMMING IN {}...", seconds));
    co_await ember::Seconds(1);
  }
  Owner().SetActive(false);
}
