/*
 * Runs a controller's state machine and writes the resulting joint pose each Update. Initialise
 * binds the controller and enters its default state; Update then checks transitions, advances the
 * clocks, fires the events of the span just played, and samples and writes the pose, in that
 * order. Play, CrossFade and transitions all change state through Enter. State times run on past a
 * looping clip's length and are wrapped only for sampling. Event handlers may change state, so the
 * code checks again after them.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ember {

void Animator::Initialise() {
  // Rebinds only when the controller pointer changes. values_ runs parallel to the controller's
  // parameters, so adding parameters to a bound controller would leave it too short.
  if (bound_ == controller.get()) return;
  bound_ = controller.get();
  joints_.Reset(&Owner());
  values_.clear();
  current_ = previous_ = -1;
  if (!bound_) return;
  for (const AnimatorParameter& p : bound_->parameters) values_.push_back(p.defaultValue);
  const int first = bound_->StateIndex(bound_->defaultState);
  // Without a valid default state current_ stays -1, and Update does nothing until a state is
  // played.
  if (first >= 0) Enter(first, 0, 0);
}

void Animator::OnEnable() {
  // An unbound or replaced controller is left to Initialise; otherwise enabling again restarts
  // from the defaults.
  if (keepStateOnDisable || !bound_ || bound_ != controller.get()) return;
  for (size_t i = 0; i < values_.size(); ++i) values_[i] = bound_->parameters[i].defaultValue;
  previous_ = -1;
  const int first = bound_->StateIndex(bound_->defaultState);
  if (first >= 0) Enter(first, 0, 0);
}

void Animator::Set(std::string_view name, float value, ParameterType type) {
  // Binds first, so parameters can be set before the first Update.
  Initialise();
  const int i = bound_ ? bound_->ParameterIndex(name) : -1;
  if (i < 0) {
    Log::Warning("{}: the animator has no parameter '{}'", Path(), name);
    return;
  }
  if (bound_->parameters[static_cast<size_t>(i)].type != type)
    Log::Warning("{}: animator parameter '{}' set as another type", Path(), name);
  // A type mismatch only warns; the value is stored all the same.
  values_[static_cast<size_t>(i)] = value;
}

// Doesn't bind, so before the first Initialise it returns 0 even if the default is something else.
float Animator::Get(std::string_view name) const {
  const int i = bound_ ? bound_->ParameterIndex(name) : -1;
  return i < 0 ? 0 : values_[static_cast<size_t>(i)];
}

// A state without a clip has length 0, which callers treat as already played to its end.
float Animator::StateLength(int state) const {
  const auto& clip = bound_->states[static_cast<size_t>(state)].clip;
  return clip ? clip->Length() : 0;
}

void Animator::Enter(int state, float normalizedTime, float fade) {
  // Only one outgoing state is kept. Entering during a fade fades from the current state alone,
  // and the older one is dropped at once.
  if (fade > 0 && current_ >= 0) {
    previous_ = current_;
    previousTime_ = time_;
    fade_ = fade;
    faded_ = 0;
  } else {
    previous_ = -1;
  }
  current_ = state;
  // Both clocks start equal, so events before the entry point don't fire. Entering a 2 second clip
  // at 0.5 starts at 1 second.
  time_ = lastTime_ = normalizedTime * StateLength(state);
  // Counts entries so that FireEvents notices a change even when the same state is entered again.
  ++entries_;
}

void Animator::Play(std::string_view state, float normalizedTime) { CrossFade(state, 0, normalizedTime); }

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
  Initialise();
  const int i = bound_ ? bound_->StateIndex(state) : -1;
  if (i < 0) {
    Log::Warning("{}: the animator has no state '{}'", Path(), state);
    return;
  }
  Enter(i, normalizedTime, seconds);
}

AnimatorStateInfo Animator::CurrentState() const {
  if (!bound_ || current_ < 0) return {};
  const AnimatorState& s = bound_->states[static_cast<size_t>(current_)];
  const float len = StateLength(current_);
  // Not wrapped: 5 seconds into a 2 second loop gives 2.5.
  return {s.name, len > 0 ? time_ / len : 1.0f, len, s.clip && s.clip->loop};
}

bool Animator::Holds(const AnimatorTransition& tr) const {
  // With neither an exit time nor a condition, a transition would otherwise fire at once.
  if (!tr.hasExitTime && tr.conditions.empty()) return false;
  if (tr.hasExitTime) {
    const float len = StateLength(current_);
    // Transitions are checked before the clocks advance, so these two span the previous Update's
    // step.
    const float now = len > 0 ? time_ / len : 1, before = len > 0 ? lastTime_ / len : 1;
    const auto& clip = bound_->states[static_cast<size_t>(current_)].clip;
    if (clip && clip->loop && tr.exitTime < 1) {
      // A looping state leaves as it passes the exit time in some pass.
      const float pass = std::floor(now - tr.exitTime);
      // With exit time 0.75, going from 1.7 to 1.8 raises the floor from 0 to 1 and leaves; going
      // from 1.8 to 1.9 doesn't. A negative pass means the exit time hasn't been reached yet.
      if (pass < 0 || pass <= std::floor(before - tr.exitTime)) return false;
    } else if (now < tr.exitTime) {
      // Looping clips with an exit time of 1 or more also come here, so 2.5 waits for two and a
      // half passes.
      return false;
    }
  }
  for (const TransitionCondition& c : tr.conditions) {
    const int i = bound_->ParameterIndex(c.parameter);
    if (i < 0) return false;
    const float v = values_[static_cast<size_t>(i)];
    bool holds = false;
    switch (c.mode) {
      case ConditionMode::If:
        holds = v != 0;
        break;
      case ConditionMode::IfNot:
        holds = v == 0;
        break;
      case ConditionMode::Greater:
        holds = v > c.threshold;
        break;
      case ConditionMode::Less:
        holds = v < c.threshold;
        break;
      case ConditionMode::Equals:
        holds = v == c.threshold;
        break;
      case ConditionMode::NotEqual:
        holds = v != c.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::Take(const AnimatorTransition& tr) {
  for (const TransitionCondition& c : tr.conditions) {  // a trigger is used up by the transition it fires
    const int i = bound_->ParameterIndex(c.parameter);
    // Only triggers named in this transition's conditions are cleared; others stay set for a later
    // one.
    if (i >= 0 && bound_->parameters[static_cast<size_t>(i)].type == ParameterType::Trigger)
      values_[static_cast<size_t>(i)] = 0;
  }
  Enter(bound_->StateIndex(tr.to), 0, tr.duration);
}

bool Animator::CheckTransitions() {
  // Transitions with an empty `from` apply in any state. They come before the state's own and can
  // interrupt a fade; within each group the first match in list order wins.
  for (const AnimatorTransition& tr : bound_->transitions) {
    if (!tr.from.empty()) continue;
    const int to = bound_->StateIndex(tr.to);
    // Skipping unknown targets here keeps Take from passing -1 to Enter.
    if (to < 0 || (to == current_ && !tr.canTransitionToSelf)) continue;
    if (Holds(tr)) return Take(tr), true;
  }
  if (previous_ >= 0) return false;  // a cross-fade runs out before the next (any-state ones apart)
  const std::string& here = bound_->states[static_cast<size_t>(current_)].name;
  for (const AnimatorTransition& tr : bound_->transitions)
    if (tr.from == here && bound_->StateIndex(tr.to) >= 0 && Holds(tr)) return Take(tr), true;
  return false;
}

void Animator::FireEvents(float from, float to) {
  std::shared_ptr<const AnimationClip> clip = bound_->states[static_cast<size_t>(current_)].clip;  // outlives handlers
  // Standing still or playing backwards fires nothing.
  if (!clip || clip->events.empty() || to <= from) return;
  const float len = clip->Length();
  const uint64_t entry = entries_;
  auto deliver = [&](const std::string& name) {
    onEvent.Invoke(name);
    for (size_t i = 0; i < bindings_.size(); ++i)
      if (bindings_[i].first == name) {
        // Copied, and the loop goes by index, because a handler may change bindings_ while it
        // runs.
        auto action = bindings_[i].second;
        GetWorld().Call(*this, action);
      }
    // False once a handler has entered a state, disabled the animator or swapped the controller;
    // the remaining events belong to a state already left.
    return entries_ == entry && IsActiveAndEnabled() && bound_ == controller.get();
  };
  if (!clip->loop || len <= 0) {
    for (const AnimationEvent& e : clip->events) {
      const float at = std::min(e.time, len);
      // The span includes `from` but not `to`, so an event on a frame boundary fires once. Events
      // at or past the end fire on the step that reaches it: with length 2, 1.9 to 2.1 fires and
      // 2.1 to 2.3 doesn't.
      const bool due = at < len ? (at >= from && at < to) : (from < len && to >= len);
      if (due && !deliver(e.name)) return;
    }
    return;
  }
  // With length 2, a step from 3.9 to 4.1 covers passes 1 and 2, so an event at 0 fires at 4.0.
  const int first = static_cast<int>(std::floor(from / len)), last = static_cast<int>(std::floor(to / len));
  // The cap bounds the work when a huge step meets a very short clip; events of later passes are
  // dropped.
  for (int pass = first; pass <= last && pass <= first + 64; ++pass)
    for (const AnimationEvent& e : clip->events) {
      const float at = static_cast<float>(pass) * len + e.time;
      if (at >= from && at < to && !deliver(e.name)) return;
    }
}

void Animator::Update() {
  Initialise();
  if (!bound_ || current_ < 0) return;
  const Time& time = GetWorld().time;
  const float dt = (realTime ? time.unscaledDeltaTime : time.deltaTime) * speed;
  // Checked before time advances, so a newly entered state gets this frame's step and is sampled
  // in the same Update.
  CheckTransitions();
  const auto& states = bound_->states;
  lastTime_ = time_;
  time_ += dt * states[static_cast<size_t>(current_)].speed;
  if (previous_ >= 0) {
    // The outgoing state keeps playing during the fade. The fade itself runs on dt without either
    // state's speed.
    previousTime_ += dt * states[static_cast<size_t>(previous_)].speed;
    faded_ += dt;
  }
  FireEvents(lastTime_, time_);
  if (!IsActiveAndEnabled() || !bound_ || bound_ != controller.get() || current_ < 0) return;

  auto sample = [&](int state, float t, std::vector<JointPose>& pose) {
    const auto& clip = states[static_cast<size_t>(state)].clip;
    if (clip) {
      joints_.Sample(*clip, clip->ClipTime(t), pose);
    } else {
      // A state without a clip shows the rest pose, so fading to it eases the joints back.
      pose.resize(joints_.Count());
      for (size_t i = 0; i < pose.size(); ++i) pose[i] = joints_.Rest(i);
    }
  };
  if (previous_ >= 0 && faded_ < fade_) {
    sample(previous_, previousTime_, fromPose_);
    sample(current_, time_, pose_);
    if (fromPose_.size() < pose_.size()) sample(previous_, previousTime_, fromPose_);  // joints added meanwhile
    // The weight is the current state's share: 0.1 seconds into a 0.4 second fade gives 0.25.
    JointSet::Blend(fromPose_, pose_, faded_ / fade_);
  } else {
    // Ending the fade here lets CheckTransitions consider the state's own transitions again.
    previous_ = -1;
    sample(current_, time_, pose_);
  }
  joints_.Write(pose_);
}

}  // namespace ember
