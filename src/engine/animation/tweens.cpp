/*
 * Creates tweens, lists them and moves them on once a frame. Each factory fills a track and hands
 * it to Add, which stops a live tween of the same property, channel and owner before listing the
 * new one. LateFrame takes shake offsets back, advances the absolute tweens, then the shakes, and
 * erases the dead. Callbacks can add or end tweens meanwhile, so it loops by index up to a fixed
 * count, and Stop and Finish only mark a tween dead.
 */
#include "engine/animation/tweens.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/animation/tween_tracks.h"
#include "engine/core/log.h"

namespace ember {
namespace detail {

// Scaling the angles before the conversion keeps whole turns: 720 degrees at 0.5 is one full turn.
void SpinTrack::Apply(float e, float) { target->transform.SetLocalRotation(from * EulerToQuat(degrees * e)); }

void ShakeTrack::Begin() {
  // A vibrato of 10 over 0.5 s gives 5 shakes: an opening zero, four swings and a closing zero.
  // The minimum of 2 leaves one swing.
  const int shakes = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * seconds)));
  points.assign(1, glm::vec3(0));
  auto unit = [this] {
    for (;;) {
      const glm::vec3 v = random->Range(glm::vec3(-1), glm::vec3(1));
      const float len = glm::length(v);
      // Points outside the unit ball are redrawn, as the cube's corners would favour diagonals;
      // very short ones have no reliable direction.
      if (len > 0.05f && len <= 1) return v / len;
    }
  };
  glm::vec3 direction = unit();
  for (int i = 1; i < shakes; ++i) {
    // With 5 shakes the four swings weigh 1, 0.8, 0.6 and 0.4.
    const float fade = fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(shakes) : 1.0f;
    points.push_back(direction * strength * fade);
    // Swing back through the middle, straying by up to `randomness` degrees.
    glm::vec3 axis = glm::cross(direction, unit());
    if (glm::length(axis) < 1e-4f) axis = glm::cross(direction, glm::vec3(0.577f, 0.577f, 0.577f));
    const float angle = glm::radians(random->Range(-randomness, randomness));
    // The axis is perpendicular to the direction, so the angle is the whole deviation: 0 swings
    // straight back, 90 goes sideways.
    direction = glm::normalize(glm::angleAxis(angle, glm::normalize(axis)) * -direction);
  }
  // Closes on zero, so the target ends where it would be without the shake.
  points.push_back(glm::vec3(0));
  applied = glm::vec3(0);
}

void ShakeTrack::Apply(float, float t) {
  const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
  // With 6 points, t = 0.5 gives 2.5, halfway between points 2 and 3. At t = 1 the cap keeps i + 1
  // in range and the mix yields the last point.
  const size_t i = std::min(static_cast<size_t>(at), points.size() - 2);
  const glm::vec3 offset = glm::mix(points[i], points[i + 1], at - static_cast<float>(i));
  Offset(offset, false);
  applied = offset;
}

void ShakeTrack::Offset(const glm::vec3& offset, bool retracting) {
  Transform& tf = target->transform;
  switch (channel) {
    case kShakePosition:
      tf.SetLocalPosition(tf.LocalPosition() + offset);
      break;
    case kShakeScale:
      tf.SetLocalScale(tf.LocalScale() + offset);
      break;
    default: {
      // Taking back undoes the very turn that was applied, not its Euler opposite.
      const glm::quat turn = retracting ? glm::inverse(EulerToQuat(-offset)) : EulerToQuat(offset);
      tf.SetLocalRotation(tf.LocalRotation() * turn);
      break;
    }
  }
  // Makes a second Retract harmless, as when Finish follows the one in LateFrame.
  if (retracting) applied = glm::vec3(0);
}

}  // namespace detail

using detail::TweenState;

Tween Tweens::Add(Object& object, Handle owner, const void* property, int channel,
                  std::unique_ptr<detail::TweenTrack> track, float seconds) {
  Tweens& self = Of(object.GetWorld());
  // A null property opts out of replacement, so such tweens run side by side.
  if (property)
    for (auto& other : self.tweens_)
      if (!other->dead && other->property == property && other->channel == channel && other->owner == owner)
        other->Stop();  // replaced: its completion is dropped
  auto state = std::make_shared<TweenState>();
  state->world = &object.GetWorld();
  state->object = object;
  state->owner = owner;
  state->property = property;
  state->channel = channel;
  state->track = std::move(track);
  state->duration = std::max(0.0f, seconds);
  // The list holds the lasting strong reference, as the returned handle is weak.
  self.tweens_.push_back(state);
  return Tween(state);
}

namespace {
template <class T>
std::unique_ptr<T> TrackOn(Object& target) {
  auto track = std::make_unique<T>();
  track->target = target;
  return track;
}
}  // namespace

Tween Tweens::Move(Object& target, const glm::vec3& to, float seconds) {
  auto track = TrackOn<detail::MoveTrack>(target);
  track->to = to;
  // Shares its channel with MoveLocal, so either one replaces the other.
  return Add(target, target.GetHandle(), &target.transform, detail::kPosition, std::move(track), seconds);
}

Tween Tweens::MoveLocal(Object& target, const glm::vec3& to, float seconds) {
  auto track = TrackOn<detail::MoveTrack>(target);
  track->to = to;
  track->local = true;
  return Add(target, target.GetHandle(), &target.transform, detail::kPosition, std::move(track), seconds);
}

Tween Tweens::Rotate(Object& target, const glm::vec3& eulerTo, float seconds) {
  return Rotate(target, EulerToQuat(eulerTo), seconds);
}

Tween Tweens::Rotate(Object& target, const glm::quat& to, float seconds) {
  auto track = TrackOn<detail::RotateTrack>(target);
  track->to = to;
  return Add(target, target.GetHandle(), &target.transform, detail::kRotation, std::move(track), seconds);
}

Tween Tweens::RotateLocal(Object& target, const glm::vec3& eulerTo, float seconds) {
  return RotateLocal(target, EulerToQuat(eulerTo), seconds);
}

Tween Tweens::RotateLocal(Object& target, const glm::quat& to, float seconds) {
  auto track = TrackOn<detail::RotateTrack>(target);
  track->to = to;
  track->local = true;
  return Add(target, target.GetHandle(), &target.transform, detail::kRotation, std::move(track), seconds);
}

Tween Tweens::Spin(Object& target, const glm::vec3& degrees, float seconds) {
  auto track = TrackOn<detail::SpinTrack>(target);
  track->degrees = degrees;
  // Shares its channel with Rotate and RotateLocal, so starting one of them ends a spin.
  return Add(target, target.GetHandle(), &target.transform, detail::kRotation, std::move(track), seconds);
}

Tween Tweens::Scale(Object& target, const glm::vec3& to, float seconds) {
  auto track = TrackOn<detail::ScaleTrack>(target);
  track->to = to;
  return Add(target, target.GetHandle(), &target.transform, detail::kScale, std::move(track), seconds);
}

namespace {
std::unique_ptr<detail::ShakeTrack> ShakeOn(Object& target, int channel, float seconds, const glm::vec3& strength,
                                            int vibrato, float randomness, bool fadeOut) {
  auto track = std::make_unique<detail::ShakeTrack>();
  track->target = target;
  track->random = &target.GetWorld().random;
  track->channel = channel;
  track->seconds = seconds;
  track->strength = strength;
  track->vibrato = vibrato;
  track->randomness = std::clamp(randomness, 0.0f, 180.0f);
  track->fadeOut = fadeOut;
  return track;
}
}  // namespace

Tween Tweens::ShakePosition(Object& target, float seconds, const glm::vec3& strength, int vibrato, float randomness,
                            bool fadeOut) {
  auto track = ShakeOn(target, detail::kShakePosition, seconds, strength, vibrato, randomness, fadeOut);
  // A channel of its own lets the shake run on top of a Move instead of replacing it.
  return Add(target, target.GetHandle(), &target.transform, detail::kShakePosition, std::move(track), seconds)
      .SetEase(Ease::Linear);
}

Tween Tweens::ShakeRotation(Object& target, float seconds, const glm::vec3& strength, int vibrato, float randomness,
                            bool fadeOut) {
  auto track = ShakeOn(target, detail::kShakeRotation, seconds, strength, vibrato, randomness, fadeOut);
  return Add(target, target.GetHandle(), &target.transform, detail::kShakeRotation, std::move(track), seconds)
      .SetEase(Ease::Linear);
}

Tween Tweens::ShakeScale(Object& target, float seconds, const glm::vec3& strength, int vibrato, float randomness,
                         bool fadeOut) {
  auto track = ShakeOn(target, detail::kShakeScale, seconds, strength, vibrato, randomness, fadeOut);
  return Add(target, target.GetHandle(), &target.transform, detail::kShakeScale, std::move(track), seconds)
      .SetEase(Ease::Linear);
}

Tween Tweens::AddFloat(Object& object, Handle owner, const void* property, std::function<float()> get,
                       std::function<void(float)> set, float to, float seconds) {
  // The start is read through `get` once the delay is over, not when the tween is made.
  auto track = std::make_unique<detail::FloatTrack>();
  track->get = std::move(get);
  track->set = std::move(set);
  track->to = to;
  return Add(object, owner, property, detail::kValue, std::move(track), seconds);
}

Tween Tweens::AddValue(Object& object, Handle owner, const void* property, glm::vec4 from, glm::vec4 to, float seconds,
                       std::function<void(const glm::vec4&)> update) {
  // Uses the same channel as AddFloat, so the property pointer is what tells an owner's value
  // tweens apart.
  auto track = std::make_unique<detail::ValueTrack>();
  track->from = from;
  track->to = to;
  track->update = std::move(update);
  return Add(object, owner, property, detail::kValue, std::move(track), seconds);
}

// Matches the object rather than the owner, so tweens owned by its components are included.
// Returns how many it ended.
int Tweens::Kill(Object& target, bool complete) {
  Tweens* self = target.GetWorld().FindSystem<Tweens>();
  if (!self) return 0;
  int killed = 0;
  const size_t count = self->tweens_.size();  // completions may add tweens
  for (size_t i = 0; i < count; ++i) {
    // A copy, since a completion may grow the list while this tween is finishing.
    auto tween = self->tweens_[i];
    if (tween->dead || tween->object.Get() != &target) continue;
    ++killed;
    if (complete)
      tween->Finish();
    else
      tween->Stop();
  }
  return killed;
}

// A flag beside each tween's own pause, so it also holds tweens added later; PlayAll clears both.
void Tweens::PauseAll() { pausedAll_ = true; }
void Tweens::PlayAll() {
  pausedAll_ = false;
  for (auto& tween : tweens_) tween->paused = false;
}

void Tweens::KillAll() {
  // No completion runs, and shakes take their offsets back.
  for (auto& tween : tweens_) tween->Stop();
  tweens_.clear();
}

size_t Tweens::ActiveCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->dead && t->OwnerAlive(); }));
}

void Tweens::LateFrame() {
  const Time& time = GetWorld().time;
  const size_t count = tweens_.size();  // tweens made by callbacks start next frame
  for (size_t i = 0; i < count; ++i)
    if (!tweens_[i]->dead && !tweens_[i]->OwnerAlive()) tweens_[i]->dead = true;  // died with its target
  // Shakes take back last frame's offset, absolute tweens set their values,
  // then shakes add this frame's offset on top.
  for (size_t i = 0; i < count; ++i) {
    TweenState& t = *tweens_[i];
    // Comes before anything else moves: a Move starting this frame would otherwise read last
    // frame's offset into its start position.
    if (!t.dead && t.started && t.track->Additive()) t.track->Retract();
  }
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < count; ++i) {
      auto keep = tweens_[i];  // a callback may kill or replace it
      TweenState& t = *keep;
      if (t.dead || t.track->Additive() != (pass == 1)) continue;
      const bool held = t.paused || pausedAll_;
      // A held shake still needs this call: its offset was just taken back, and advancing by 0
      // puts the same one on again.
      Advance(t, held ? 0.0f : (t.realTime ? time.unscaledDeltaTime : time.deltaTime));
    }
  std::erase_if(tweens_, [](auto& t) { return t->dead; });
}

void Tweens::Advance(TweenState& t, float dt) {
  if (!t.started) {
    t.delayLeft -= dt;
    if (t.delayLeft > 0) return;
    // Time beyond the delay counts: a 0.1 s delay and a 0.25 s frame start the tween 0.15 s in.
    dt = -t.delayLeft;
    t.started = true;
    t.track->Begin();
    if (t.onStart) {
      try {
        t.onStart();
      } catch (const std::exception& error) {
        Log::Error("{}: tween start: {}", t.object->Path(), error.what());
      }
      // onStart may have killed or replaced this tween.
      if (t.dead) return;
    }
  }
  t.elapsed += dt;
  // One frame can span several passes: with 3 loops of 1 s, 2.3 s elapsed ends two and applies 0.3
  // in the third.
  for (;;) {
    if (t.duration > 0 && t.elapsed < t.duration) {
      const float f = t.elapsed / t.duration;
      const bool forward = t.loopType == LoopType::Restart || t.loop % 2 == 0;
      // A quarter of the way into an odd yoyo pass gives 0.75.
      const float p = forward ? f : 1 - f;
      t.track->Apply(Evaluate(t.ease, p), p);
      return;
    }
    ++t.loop;
    // A zero duration ends at once even when endless, since subtracting 0 would never leave the
    // loop.
    if (t.duration <= 0 || (t.loops >= 0 && t.loop >= t.loops)) {
      t.Finish();
      return;
    }
    t.elapsed -= t.duration;
  }
}

}  // namespace ember
