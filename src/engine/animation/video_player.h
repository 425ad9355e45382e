#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace ember {

class Camera;
class Image;
class MeshRenderer;
class RenderTexture;
class Timeline;

/// A piece of film: a staged timeline (usually far from the playing field, on
/// a layer of its own) and the camera that films it. Its length is the
/// timeline's. Build the timeline with playOnAwake off and the camera disabled.
struct VideoClip {
  std::string name;
  Ref<Timeline> timeline;
  Ref<Camera> camera;
  glm::ivec2 size{640, 360};  // pixels of the picture
};

/// Plays a clip into a texture and shows it on a UI image, a mesh, or both.
/// Time is the clip's game time: it stands still at time scale 0 and when
/// paused. At the end it raises loopPointReached and stops (the last picture
/// stays), or starts over when looping.
class VideoPlayer : public Component {
 public:
  std::shared_ptr<VideoClip> clip;
  Ref<Image> targetImage;
  Ref<MeshRenderer> targetRenderer;
  bool playOnAwake = false;
  bool isLooping = false;
  /// Raised each time the clip reaches its end.
  Event<> loopPointReached;

  enum class State { Stopped, Playing, Paused };

  /// Starts the clip from the beginning, or resumes it when paused.
  void Play();
  void Pause();
  /// Back to the beginning; the last picture stays until the clip plays again.
  void Stop();
  /// Changes the clip; the old one stops. Plays it at once when `play` is set.
  void SetClip(std::shared_ptr<VideoClip> next, bool play = true);

  State GetState() const { return state_; }
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }
  float Time() const;
  float Length() const;
  /// What the clip is drawn into while this player has one.
  const std::shared_ptr<RenderTexture>& Target() const { return target_; }

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Film(bool on);
  void ShowPicture();
  void Finish();

  State state_ = State::Stopped;
  std::shared_ptr<RenderTexture> target_;
  std::shared_ptr<VideoClip> filmed_;  // the clip whose camera draws into target_
};

}  // namespace ember
