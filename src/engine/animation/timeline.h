#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/joint_set.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ember {

/// A cut-scene: objects switched on and off between times, clips played on
/// targets and actions at times, over one duration. It plays when its object
/// is activated (playOnAwake), and stops when the object is deactivated.
class Timeline : public Component {
 public:
  enum class WrapMode {
    None,  // stops at the end and raises onStopped
    Hold,  // stays on the last frame, still playing
    Loop,
  };
  enum class State { Stopped, Playing, Paused };
  /// What an activation track leaves behind when the timeline stops.
  enum class PostPlayback { Revert, Active, Inactive, LeaveAsIs };

  float duration = 0;  // seconds; 0 takes the end of the last track
  bool playOnAwake = true;
  WrapMode wrapMode = WrapMode::None;
  bool realTime = false;
  /// Raised when it reaches the end (WrapMode::None) or is stopped by Stop().
  Event<> onStopped;

  /// The target is active from `start` until `end` and inactive otherwise.
  Timeline& Activation(Ref<Object> target, float start, float end, PostPlayback after = PostPlayback::Revert);
  /// Plays a clip on the joints under the target from `start`; it holds its
  /// last frame once the clip is over.
  Timeline& Animation(Ref<Object> target, std::shared_ptr<const AnimationClip> clip, float start = 0, float speed = 1);
  /// Calls the action as the time passes `time`; a throw is logged with this path.
  Timeline& Marker(float time, std::function<void()> action);

  /// Resumes when paused; otherwise starts from the beginning.
  void Play();
  void Pause();
  void Resume();
  void Stop();
  State GetState() const { return state_; }
  bool IsPlaying() const { return state_ == State::Playing; }
  float Time() const { return time_; }
  /// Jumps to a time; markers in between do not fire.
  void SetTime(float seconds);
  float Duration() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct ActivationTrack {
    Ref<Object> target;
    float start, end;
    PostPlayback after;
    bool wasActive = false;
  };
  struct AnimationTrack {
    Ref<Object> target;
    std::shared_ptr<const AnimationClip> clip;
    float start, speed;
    JointSet joints;
    std::vector<JointPose> pose;
  };
  struct MarkerTrack {
    float time;
    std::function<void()> action;
  };

  void Evaluate(float t);
  /// Fires markers in [from, to); false when a marker stopped or paused it.
  bool FireMarkers(float from, float to);
  void Finish(bool raise);

  std::vector<ActivationTrack> activations_;
  std::vector<AnimationTrack> animations_;
  std::vector<MarkerTrack> markers_;
  State state_ = State::Stopped;
  float time_ = 0;
  uint64_t plays_ = 0;  // grows with each start and stop; markers stop firing when it moves
};

}  // namespace ember
