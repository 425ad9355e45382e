/*
 * Turns a tween's progress into changes of a property. Most tracks capture a start value in Begin
 * and compute every Apply from it, so frames do not build on each other. The shake instead adds an
 * offset to the current value, which has to be retracted before the next Apply. Targets are
 * dereferenced without a check, so callers must test OwnerAlive first.
 */
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/object.h"
#include "engine/core/random.h"

namespace ember::detail {

/// What a transform tween changes; a tween of one channel replaces another.
enum TweenChannel : int { kPosition = 1, kRotation, kScale, kShakePosition, kShakeRotation, kShakeScale, kValue };

struct MoveTrack : TweenTrack {
  Ref<Object> target;
  glm::vec3 from{0}, to{0};
  bool local = false;
  void Begin() override { from = local ? target->transform.LocalPosition() : target->transform.Position(); }
  void Apply(float e, float) override {
    const glm::vec3 p = from + (to - from) * e;
    if (local)
      target->transform.SetLocalPosition(p);
    else
      target->transform.SetPosition(p);
  }
};

struct RotateTrack : TweenTrack {
  Ref<Object> target;
  glm::quat from{1, 0, 0, 0}, to{1, 0, 0, 0};
  bool local = false;
  void Begin() override { from = local ? target->transform.LocalRotation() : target->transform.Rotation(); }
  void Apply(float e, float) override {
    // slerp takes the shorter way round: an end 270 degrees ahead is reached by turning 90 back.
    const glm::quat q = glm::normalize(glm::slerp(from, to, e));
    if (local)
      target->transform.SetLocalRotation(q);
    else
      target->transform.SetRotation(q);
  }
};

struct SpinTrack : TweenTrack {
  Ref<Object> target;
  glm::quat from{1, 0, 0, 0};
  // Kept as angles, because a quaternion end value would lose whole turns.
  glm::vec3 degrees{0};
  void Begin() override { from = target->transform.LocalRotation(); }
  void Apply(float e, float) override;
};

struct ScaleTrack : TweenTrack {
  Ref<Object> target;
  glm::vec3 from{1}, to{1};
  void Begin() override { from = target->transform.LocalScale(); }
  void Apply(float e, float) override { target->transform.SetLocalScale(from + (to - from) * e); }
};

/// A path of offsets that fades to zero, drawn when the shake starts.
struct ShakeTrack : TweenTrack {
  Ref<Object> target;
  // Points into the target's world; not owned.
  Random* random = nullptr;
  int channel = kShakePosition;
  // Scales each axis separately, so a zero component keeps that axis still.
  glm::vec3 strength{0};
  float seconds = 0;
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
  std::vector<glm::vec3> points;
  // The offset now on the target; zero once retracted.
  glm::vec3 applied{0};

  bool Additive() const override { return true; }
  void Begin() override;
  void Apply(float, float t) override;
  void Retract() override { Offset(-applied, true); }
  void Offset(const glm::vec3& offset, bool retracting);
};

struct FloatTrack : TweenTrack {
  std::function<float()> get;
  std::function<void(float)> set;
  float from = 0, to = 0;
  void Begin() override { from = get(); }
  void Apply(float e, float) override { set(from + (to - from) * e); }
};

struct ValueTrack : TweenTrack {
  // The caller supplies the start, so there is no Begin to read it.
  glm::vec4 from{0}, to{0};
  std::function<void(const glm::vec4&)> update;
  void Apply(float e, float) override { update(from + (to - from) * e); }
};

}  // namespace ember::detail
