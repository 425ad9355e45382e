#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// A joint's local position, rotation and scale.
struct JointPose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
};

enum class Interpolation {
  Linear,  // straight between keys
  Smooth,  // eases out of and into each key
};

template <class T>
struct Keyframe {
  float time;  // seconds into the clip
  T value;
};

/// The keys of one joint, found by its path of child names under the
/// animated root ("Body/ArmL"; empty for the root itself).
struct JointTrack {
  std::string path;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<Keyframe<glm::vec3>> position;
  std::vector<Keyframe<glm::quat>> rotation;
  std::vector<Keyframe<glm::vec3>> scale;
};

/// A named moment of a clip: the animator hands `name` to its bound handlers.
struct AnimationEvent {
  float time;
  std::string name;
};

/// Keyframed joints over time; shared by every animator that plays it.
class AnimationClip {
 public:
  explicit AnimationClip(std::string name, float length = 0, bool loop = false)
      : name(std::move(name)), length(length), loop(loop) {}

  std::string name;
  float length;  // seconds; 0 takes the last key's time
  bool loop;
  std::vector<JointTrack> tracks;
  std::vector<AnimationEvent> events;

  /// Finds or adds the track of a joint.
  JointTrack& Track(std::string_view path);
  AnimationClip& Smooth(std::string_view path) {
    Track(path).interpolation = Interpolation::Smooth;
    return *this;
  }
  /// Builders; keys are kept in time order whatever order they come in.
  AnimationClip& Position(std::string_view path, float time, const glm::vec3& value);
  /// Euler degrees, applied z, then x, then y.
  AnimationClip& Rotation(std::string_view path, float time, const glm::vec3& degrees);
  AnimationClip& Rotation(std::string_view path, float time, const glm::quat& value);
  AnimationClip& Scale(std::string_view path, float time, const glm::vec3& value);
  AnimationClip& Event(float time, std::string name);

  float Length() const;
  /// Clip seconds for seconds played: wraps when looping, else holds the end.
  float ClipTime(float played) const;
  /// Writes the keyed channels of the track at clip time t into pose.
  static void Sample(const JointTrack& track, float t, JointPose& pose);
};

}  // namespace ember
