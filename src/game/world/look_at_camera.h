#pragma once
#include "engine/core/component.h"

/// A billboard: turns every frame to face the main camera, world up as up.
class LookAtCamera : public ember::Component {
 public:
  void Update() override;
};
