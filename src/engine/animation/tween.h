#pragma once
#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/handle.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ember {

class Object;
class World;

enum class LoopType {
  Restart,  // each loop runs from the start value again
  Yoyo,     // every second loop runs backwards
};

namespace detail {

/// What a tween changes; made by the Tweens factories.
struct TweenTrack {
  virtual ~TweenTrack() = default;
  /// Reads the start value when the tween starts, after its delay.
  virtual void Begin() {}
  /// `eased` is the eased progress, `linear` the raw one (shakes use it).
  virtual void Apply(float eased, float linear) = 0;
  /// Shakes add an offset on top of whatever else moves the property; each
  /// frame they take last frame's offset back first.
  virtual bool Additive() const { return false; }
  virtual void Retract() {}
};

struct TweenState {
  World* world = nullptr;
  Ref<Object> object;              // for log lines, and Tweens::Kill(object)
  Handle owner;                    // the tween dies with it: the object or a component
  const void* property = nullptr;  // a new tween of the same property replaces this one
  int channel = 0;
  std::unique_ptr<TweenTrack> track;
  float duration = 0;
  float delayLeft = 0;
  float elapsed = 0;  // seconds into the current loop
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1 loops for ever
  int loop = 0;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool paused = false;
  bool started = false;
  bool dead = false;
  std::function<void()> onStart;
  std::function<void()> onComplete;

  bool OwnerAlive() const;
  /// The value of the last pass's end (the start, for an even yoyo).
  float FinalProgress() const;
  /// Jumps to the end and calls the completion once.
  void Finish();
  /// Ends it where it is; a shake takes its offset back.
  void Stop();
};

}  // namespace detail

/// A handle to a running tween. Every call on a tween that has ended (done,
/// killed, replaced or dead with its target) does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  /// Running, waiting for its delay or paused.
  bool Active() const;
  bool IsPlaying() const;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  /// `count` passes in all; -1 loops until killed.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Runs on real time, so it moves at time scale 0 (the interface).
  Tween& SetRealTime(bool realTime = true);
  /// Called when the delay is over and the tween takes its start value.
  Tween& OnStart(std::function<void()> action);
  /// Called once at the end; not when it is killed, replaced or its target dies.
  Tween& OnComplete(std::function<void()> action);

  /// Stops where it is; with `complete`, jumps to the end and calls OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();

  float Duration() const;
  /// Seconds into the current loop.
  float Elapsed() const;
  /// For routines: `co_await tween.WaitForCompletion();` ends when the tween does.
  WaitUntil WaitForCompletion() const;

 private:
  std::weak_ptr<detail::TweenState> state_;
};

}  // namespace ember
