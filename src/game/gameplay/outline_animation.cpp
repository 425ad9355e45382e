/*
 * Each frame the time since the start, scaled by speed, is folded into a back-and-forth offset and
 * added to the start width.
 */
#include "game/gameplay/outline_animation.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

namespace {

/// Runs 0 -> length -> 0 as t grows, `length` units each way.
float PingPong(float t, float length) {
  // An EndWidth at or below startWidth holds the width at startWidth.
  if (length <= 0) return 0;
  const float f = std::fmod(t, 2 * length);
  // With widths 1 to 5 and speed 1, at 6 s f is 6, giving 8 - 6 = 2 and a width of 3.
  return f <= length ? f : 2 * length - f;
}

}  // namespace

void OutlineAnimation::Start() {
  outline_ = GetComponent<ember::MeshRenderer>();
  started_ = GetWorld().time.time;
}

void OutlineAnimation::Update() {
  if (!outline_) return;
  const float t = static_cast<float>(GetWorld().time.time - started_) * speed;
  width_ = startWidth + PingPong(t, EndWidth - startWidth);
  outline_->outlineWidth = width_;
}
