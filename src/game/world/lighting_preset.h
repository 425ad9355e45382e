#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/color.h"

namespace Melvar {

/// The colours of a day, over the day fraction 0 (midnight) to 1 (the next midnight).
struct LightingPreset {
  ember::Gradient AmbientColor;
  ember::Gradient DirectionalColor;
  ember::Gradient FogColor;
};

/// One timed event of the world clock: its actions run once a day when the clock is near `Time`.
struct EventInfo {
  std::string eventName;  // a label for the scene; the clock does not read it
  float Time = 0;         // hours
  std::vector<std::function<void()>> Event;
  bool executed = false;  // fired since the last daily re-arm
};

/// The axis the sun and moon turn about.
enum class RotationAxis { X = 0, Y = 1 };

}  // namespace Melvar
