#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

/// Shown for a while, then switched off (or destroyed). A fade screen fades
/// in from clear on every showing and out again before it goes.
class AutoTurnOff : public ember::Component {
 public:
  float TimerToTurnOff = 3;  // seconds shown
  bool destroy = false;
  bool IsFadeScreen = false;
  ember::Ref<ember::Image> img;

  void OnEnable() override;
  void OnDisable() override;

 private:
  ember::Routine Timer();
  ember::RoutineId timer_;
};
