/*
 * Keeps a clock and, from it, switches objects, poses joints and fires markers. Play records which
 * targets are active and evaluates time 0; Update fires the markers it passed, then evaluates the
 * new time; Finish is the one way back to Stopped and applies each track's PostPlayback. Markers
 * can call back into the timeline, so `plays_` and `state_` are checked after each one.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/core/world.h"

namespace ember {

Timeline& Timeline::Activation(Ref<Object> target, float start, float end, PostPlayback after) {
  activations_.push_back({target, start, end, after});
  return *this;
}

Timeline& Timeline::Animation(Ref<Object> target, std::shared_ptr<const AnimationClip> clip, float start, float speed) {
  AnimationTrack track{target, std::move(clip), start, speed, {}, {}};
  animations_.push_back(std::move(track));
  return *this;
}

Timeline& Timeline::Marker(float time, std::function<void()> action) {
  // Keeps the list sorted and puts a marker after those of equal time, so they fire in the order
  // they were added.
  auto at = std::upper_bound(markers_.begin(), markers_.end(), time,
                             [](float t, const MarkerTrack& m) { return t < m.time; });
  markers_.insert(at, {time, std::move(action)});
  return *this;
}

float Timeline::Duration() const {
  if (duration > 0) return duration;
  float end = 0;
  for (const auto& a : activations_) end = std::max(end, a.end);
  // A 3 s clip started at 1 with speed 2 ends at 2.5; a speed of 0 or less adds nothing.
  for (const auto& a : animations_)
    if (a.clip && a.speed > 0) end = std::max(end, a.start + a.clip->Length() / a.speed);
  for (const auto& m : markers_) end = std::max(end, m.time);
  return end;
}

void Timeline::OnEnable() {
  if (playOnAwake) Play();
}

void Timeline::OnDisable() {
  if (state_ != State::Stopped) Finish(false);
}

void Timeline::Play() {
  if (state_ == State::Paused) return Resume();
  // Applies PostPlayback first, so targets set to Revert are back in their own state when
  // wasActive is read.
  if (state_ == State::Playing) Finish(false);
  for (auto& a : activations_)
    if (Object* target = a.target.Get()) a.wasActive = target->ActiveSelf();
  state_ = State::Playing;
  time_ = 0;
  ++plays_;
  Evaluate(0);
}

void Timeline::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void Timeline::Resume() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void Timeline::Stop() {
  if (state_ != State::Stopped) Finish(true);
}

void Timeline::SetTime(float seconds) {
  time_ = std::clamp(seconds, 0.0f, Duration());
  if (state_ != State::Stopped) Evaluate(time_);
}

void Timeline::Finish(bool raise) {
  // Set before any SetActive, so an OnDisable reached from there does not finish a second time.
  state_ = State::Stopped;
  time_ = 0;
  ++plays_;
  for (auto& a : activations_) {
    Object* target = a.target.Get();
    if (!target) continue;
    switch (a.after) {
      case PostPlayback::Revert:
        target->SetActive(a.wasActive);
        break;
      case PostPlayback::Active:
        target->SetActive(true);
        break;
      case PostPlayback::Inactive:
        target->SetActive(false);
        break;
      case PostPlayback::LeaveAsIs:
        break;
    }
  }
  if (raise) onStopped.Invoke();
}

void Timeline::Evaluate(float t) {
  for (auto& a : activations_)
    if (Object* target = a.target.Get()) {
      const bool on = t >= a.start && t < a.end;
      if (target->ActiveSelf() != on) target->SetActive(on);
    }
  for (auto& a : animations_) {
    Object* target = a.target.Get();
    if (!target || !a.clip || t < a.start) continue;
    if (a.pose.empty()) a.joints.Reset(target);
    a.joints.Sample(*a.clip, a.clip->ClipTime((t - a.start) * a.speed), a.pose);
    a.joints.Write(a.pose);
  }
}

bool Timeline::FireMarkers(float from, float to) {
  const uint64_t play = plays_;
  for (size_t i = 0; i < markers_.size(); ++i) {
    if (markers_[i].time < from || markers_[i].time >= to) continue;
    // A copy, since the action may add markers and move the vector's storage.
    auto action = markers_[i].action;
    GetWorld().Call(*this, action);
    // A marker that stops and replays the timeline leaves the state Playing; only `plays_` shows
    // it.
    if (plays_ != play || state_ != State::Playing) return false;
  }
  return true;
}

void Timeline::Update() {
  if (state_ != State::Playing) return;
  const auto& clock = GetWorld().time;
  const float end = Duration();
  const float from = time_;
  time_ += realTime ? clock.unscaledDeltaTime : clock.deltaTime;
  if (time_ < end) {
    if (FireMarkers(from, time_)) Evaluate(time_);
    return;
  }
  switch (wrapMode) {
    case WrapMode::Hold:
      time_ = end;
      // The range excludes its upper end, so the small margin lets a marker exactly at the end
      // fire. On later frames `from` equals `end` and it does not fire again.
      if (from < end && !FireMarkers(from, end + 1e-4f)) return;
      Evaluate(end);
      break;
    case WrapMode::Loop: {
      if (!FireMarkers(from, end + 1e-4f)) return;
      // Carries the overshoot into the next pass: 2.3 s on a 2 s timeline continues at 0.3.
      time_ = end > 0 ? std::fmod(time_ - end, end) : 0;
      if (FireMarkers(0, time_)) Evaluate(time_);
      break;
    }
    case WrapMode::None:
      if (!FireMarkers(from, end + 1e-4f)) return;
      Evaluate(end);
      Finish(true);
      break;
  }
}

}  // namespace ember
