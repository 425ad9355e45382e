/*
 * Builds one tween from the component's fields and steers it through a handle. Restart kills the
 * old tween, puts the target at `from` if asked, makes the tween for `kind` and then sets its
 * options.
 */
#include "engine/animation/tween_animation.h"

#include "engine/animation/tweens.h"

namespace ember {

void TweenAnimation::OnEnable() {
  if (playOnEnable) Restart();
}

void TweenAnimation::Play() {
  // A paused or delayed tween is still active; one that finished, was killed or was replaced
  // starts over.
  if (tween_.Active())
    tween_.Play();
  else
    Restart();
}

void TweenAnimation::Pause() { tween_.Pause(); }

void TweenAnimation::Stop() { tween_.Kill(); }

void TweenAnimation::Restart() {
  // Comes before the target is moved, so a running shake takes its offset back first.
  Stop();
  Object& object = target ? *target : Owner();
  Transform& tf = object.transform;
  // Happens at once, not after the delay; the tween reads its start value later and picks this up.
  if (useFrom) switch (kind) {
      case Kind::Move:
        tf.SetPosition(from);
        break;
      case Kind::MoveLocal:
        tf.SetLocalPosition(from);
        break;
      case Kind::Rotate:
        tf.SetEulerAngles(from);
        break;
      case Kind::RotateLocal:
      case Kind::Spin:
        tf.SetLocalEulerAngles(from);
        break;
      case Kind::Scale:
        tf.SetLocalScale(from);
        break;
      default:
        break;
    }
  switch (kind) {
    case Kind::Move:
      tween_ = Tweens::Move(object, to, duration);
      break;
    case Kind::MoveLocal:
      tween_ = Tweens::MoveLocal(object, to, duration);
      break;
    case Kind::Rotate:
      tween_ = Tweens::Rotate(object, to, duration);
      break;
    case Kind::RotateLocal:
      tween_ = Tweens::RotateLocal(object, to, duration);
      break;
    case Kind::Spin:
      tween_ = Tweens::Spin(object, to, duration);
      break;
    case Kind::Scale:
      tween_ = Tweens::Scale(object, to, duration);
      break;
    case Kind::ShakePosition:
      tween_ = Tweens::ShakePosition(object, duration, to, vibrato, randomness);
      break;
    case Kind::ShakeRotation:
      tween_ = Tweens::ShakeRotation(object, duration, to, vibrato, randomness);
      break;
    case Kind::ShakeScale:
      tween_ = Tweens::ShakeScale(object, duration, to, vibrato, randomness);
      break;
  }
  // The tween belongs to the moved object, which may not be this component's own, so the callback
  // looks the component up again.
  Ref<TweenAnimation> self = this;
  tween_.SetLoops(loops, loopType).SetDelay(delay).SetRealTime(realTime).OnComplete([self] {
    if (TweenAnimation* me = self.Get()) me->onComplete.Invoke();
  });
  // Relies on the shake kinds coming last in the enum; they keep the Linear ease from their
  // factories.
  if (kind < Kind::ShakePosition) tween_.SetEase(ease);
}

}  // namespace ember
