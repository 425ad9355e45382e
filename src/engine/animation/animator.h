#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/joint_set.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ember {

struct AnimatorStateInfo {
  std::string_view name;
  float normalizedTime = 0;  // 1 per pass of the clip; grows past 1 while looping
  float length = 0;          // seconds of the clip
  bool loop = false;
  bool IsName(std::string_view other) const { return name == other; }
};

/// Plays a controller's state machine on the joints under its object, each
/// Update. Parameters and state start over when it is enabled again (a tool
/// brought back into the hand plays its raise from the start) unless
/// keepStateOnDisable is set. Disabled, it holds the pose it had.
class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;
  bool realTime = false;  // plays at time scale 0 (interface)
  bool keepStateOnDisable = false;
  /// Every event of the playing clip, by name.
  Event<const std::string&> onEvent;
  /// Calls `action` for the events of that name; a throw is logged with this path.
  void BindEvent(std::string name, std::function<void()> action) {
    bindings_.emplace_back(std::move(name), std::move(action));
  }

  void SetBool(std::string_view name, bool value) { Set(name, value ? 1.0f : 0.0f, ParameterType::Bool); }
  bool GetBool(std::string_view name) const { return Get(name) != 0; }
  void SetTrigger(std::string_view name) { Set(name, 1, ParameterType::Trigger); }
  void ResetTrigger(std::string_view name) { Set(name, 0, ParameterType::Trigger); }
  void SetFloat(std::string_view name, float value) { Set(name, value, ParameterType::Float); }
  float GetFloat(std::string_view name) const { return Get(name); }
  void SetInteger(std::string_view name, int value) { Set(name, static_cast<float>(value), ParameterType::Int); }
  int GetInteger(std::string_view name) const { return static_cast<int>(Get(name)); }

  /// Jumps to a state at once, at a normalized time.
  void Play(std::string_view state, float normalizedTime = 0);
  /// Fades from what plays now into the state over `seconds`.
  void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);
  AnimatorStateInfo CurrentState() const;
  bool IsInTransition() const { return previous_ >= 0; }
  bool HasState(std::string_view state) const { return controller && controller->StateIndex(state) >= 0; }

  void OnEnable() override;
  void Update() override;

 private:
  void Initialise();
  void Set(std::string_view name, float value, ParameterType type);
  float Get(std::string_view name) const;
  bool Holds(const AnimatorTransition& transition) const;
  void Take(const AnimatorTransition& transition);
  void Enter(int state, float normalizedTime, float fade);
  bool CheckTransitions();
  void FireEvents(float from, float to);
  float StateLength(int state) const;

  std::vector<std::pair<std::string, std::function<void()>>> bindings_;
  const AnimatorController* bound_ = nullptr;  // the controller the values below belong to
  std::vector<float> values_;
  JointSet joints_;
  std::vector<JointPose> fromPose_, pose_;
  int current_ = -1;
  float time_ = 0;      // seconds into the current state, counting loops
  float lastTime_ = 0;  // time_ before the last step, for exit times of loops
  int previous_ = -1;   // the state faded out of
  float previousTime_ = 0;
  float fade_ = 0, faded_ = 0;
  uint64_t entries_ = 0;  // grows on each state change; events stop when it moves
};

}  // namespace ember
