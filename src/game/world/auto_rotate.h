#pragma once
#include "engine/core/component.h"

/// Turns its object about its own axes at a steady speed.
class AutoRotate : public ember::Component {
 public:
  bool rotateX = false, rotateY = true, rotateZ = false;
  float speedX = 0, speedY = 100, speedZ = 0;  // degrees per second

  void Update() override {
    const float dt = GetWorld().time.deltaTime;
    GetTransform().Rotate({rotateX ? speedX * dt : 0, rotateY ? speedY * dt : 0, rotateZ ? speedZ * dt : 0});
  }
};
