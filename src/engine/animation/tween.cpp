/*
 * Holds the rules for ending a tween and the handle callers steer it with. The handle keeps only a
 * weak reference, so its calls lock it first and do nothing when the state is gone. Finish and
 * Stop both mark the state dead before they touch the target.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace ember {
namespace detail {

bool TweenState::OwnerAlive() const {
  const Object* target = object.Get();
  return target && !target->IsDestroying() && HandleTable::Get().Resolve(owner) != nullptr;
}

float TweenState::FinalProgress() const {
  // Two yoyo passes end back at the start (0), three at the far end (1).
  if (loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0) return 0;
  return 1;
}

void TweenState::Finish() {
  if (dead) return;
  // Set first, so a completion that kills this tween again returns at once.
  dead = true;
  if (!OwnerAlive()) return;
  if (!started) {
    started = true;
    // Ended during its delay: the start value has to be read before a final value can be worked
    // out.
    track->Begin();
  }
  if (track->Additive()) {
    // An additive track ends with its offset removed, not with a final value.
    track->Retract();
  } else {
    const float t = FinalProgress();
    track->Apply(Evaluate(ease, t), t);
  }
  if (!onComplete) return;
  auto action = std::move(onComplete);
  try {
    action();
  } catch (const std::exception& error) {
    Log::Error("{}: tween completion: {}", object->Path(), error.what());
  }
}

void TweenState::Stop() {
  if (dead) return;
  dead = true;
  // Before the start there is no offset to take back.
  if (started && track->Additive() && OwnerAlive()) track->Retract();
}

}  // namespace detail

bool Tween::Active() const {
  auto state = state_.lock();
  return state && !state->dead && state->OwnerAlive();
}

bool Tween::IsPlaying() const {
  auto state = state_.lock();
  return Active() && !state->paused;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto state = state_.lock(); state && !state->started) state->delayLeft = seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto state = state_.lock()) {
    // 0 becomes one pass, and any negative count becomes -1.
    state->loops = count < 0 ? -1 : std::max(count, 1);
    state->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
  if (auto state = state_.lock()) state->realTime = realTime;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
  if (auto state = state_.lock()) state->onStart = std::move(action);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  if (auto state = state_.lock()) state->onComplete = std::move(action);
  return *this;
}

void Tween::Kill(bool complete) {
  auto state = state_.lock();
  if (!state) return;
  if (complete)
    state->Finish();
  else
    state->Stop();
}

void Tween::Pause() {
  if (auto state = state_.lock()) state->paused = true;
}

void Tween::Play() {
  if (auto state = state_.lock()) state->paused = false;
}

float Tween::Duration() const {
  auto state = state_.lock();
  return state ? state->duration : 0;
}

float Tween::Elapsed() const {
  auto state = state_.lock();
  return state ? state->elapsed : 0;
}

WaitUntil Tween::WaitForCompletion() const {
  // Captures the weak reference, so a waiting routine does not keep the state alive.
  std::weak_ptr<detail::TweenState> weak = state_;
  return WaitUntil([weak] {
    auto state = weak.lock();
    return !state || state->dead || !state->OwnerAlive();
  });
}

}  // namespace ember
