/*
 * Turns the system clock's count since its epoch into seconds, keeping the fraction.
 */
#include "engine/core/time.h"

#include <chrono>

namespace ember {

double SystemWallClock::Now() const {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace ember
