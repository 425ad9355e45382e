#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace ember {

enum class ParameterType { Bool, Trigger, Float, Int };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class ConditionMode {
  If,     // bool or trigger set
  IfNot,  // bool clear
  Greater,
  Less,
  Equals,  // ints
  NotEqual,
};

struct TransitionCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

/// A way from one state to another. It is taken when all conditions hold
/// and, with an exit time, once the state has played that far (normalized:
/// 1 = one pass of its clip). A transition with neither is never taken.
struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<TransitionCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0.25f;            // cross-fade, seconds
  bool canTransitionToSelf = false;  // any-state transitions only

  AnimatorTransition& When(std::string parameter, ConditionMode mode = ConditionMode::If, float threshold = 0) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
  }
  AnimatorTransition& ExitTime(float normalized) {
    hasExitTime = true;
    exitTime = normalized;
    return *this;
  }
  AnimatorTransition& Fade(float seconds) {
    duration = seconds;
    return *this;
  }
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be empty: the joints rest
  float speed = 1;
};

/// States, parameters and transitions; shared by every animator of a kind of
/// creature or tool. The first state added is the default.
class AnimatorController {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;

  AnimatorController& AddBool(std::string name, bool value = false) {
    return Add(std::move(name), ParameterType::Bool, value ? 1.0f : 0.0f);
  }
  AnimatorController& AddTrigger(std::string name) { return Add(std::move(name), ParameterType::Trigger, 0); }
  AnimatorController& AddFloat(std::string name, float value = 0) {
    return Add(std::move(name), ParameterType::Float, value);
  }
  AnimatorController& AddInt(std::string name, int value = 0) {
    return Add(std::move(name), ParameterType::Int, static_cast<float>(value));
  }
  AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1) {
    if (states.empty() && defaultState.empty()) defaultState = name;
    states.push_back({std::move(name), std::move(clip), speed});
    return *this;
  }
  /// The returned reference is good until the next transition is added.
  AnimatorTransition& AddTransition(std::string from, std::string to) {
    transitions.push_back({std::move(from), std::move(to)});
    return transitions.back();
  }
  AnimatorTransition& AddAnyStateTransition(std::string to) { return AddTransition({}, std::move(to)); }

  int StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
      if (states[i].name == name) return static_cast<int>(i);
    return -1;
  }
  int ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
      if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
  }

 private:
  AnimatorController& Add(std::string name, ParameterType type, float value) {
    parameters.push_back({std::move(name), type, value});
    return *this;
  }
};

}  // namespace ember
