#pragma once
#include <glm/glm.hpp>

#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ember {

/// A tween set up in the scene data (a pulsing hint, a spinning barrel, a
/// button that pops in); plays when enabled and stops when disabled.
class TweenAnimation : public Component {
 public:
  enum class Kind { Move, MoveLocal, Rotate, RotateLocal, Spin, Scale, ShakePosition, ShakeRotation, ShakeScale };
  Kind kind = Kind::Scale;
  /// The object that moves; this one when empty.
  Ref<Object> target;
  /// With useFrom the target jumps to `from` first (Euler degrees for rotations).
  bool useFrom = false;
  glm::vec3 from{0};
  /// The end value; for Spin the turn in degrees; for shakes the strength.
  glm::vec3 to{1};
  float duration = 1;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1 for ever
  LoopType loopType = LoopType::Restart;
  float delay = 0;
  bool realTime = false;
  bool playOnEnable = true;
  int vibrato = 10;       // shakes only
  float randomness = 90;  // shakes only
  Event<> onComplete;

  /// Resumes a paused tween, or starts it from the beginning.
  void Play();
  void Restart();
  void Pause();
  void Stop();
  bool IsPlaying() const { return tween_.IsPlaying(); }
  const Tween& Current() const { return tween_; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  Tween tween_;
};

}  // namespace ember
