#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"

/// The attack button's cool-down.
class DisableTimer : public ember::Component {
 public:
  ember::RoutineId disableroutine;

  /// Makes this object's button not interactable for `time` seconds of game time.
  void DisableFor(float time);
  void EnableBnt();
};
