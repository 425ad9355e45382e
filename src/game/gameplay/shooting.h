#pragma once
#include "engine/core/component.h"

/// On the button that fires the AK47 while held.
class Shooting : public ember::Component {
 public:
  bool IsPressed = false;

  void OnPointerDown() { IsPressed = true; }
  void OnPointerUp() { IsPressed = false; }
  void Update() override;
};
