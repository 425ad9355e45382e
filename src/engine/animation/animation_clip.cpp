/*
 * Keeps keyframes sorted by time and reads poses out of them. The builder methods find or add a
 * joint's track and insert keys in order, which the binary search in Segment and the use of back()
 * in Length rely on. To play a clip, turn elapsed seconds into clip seconds with ClipTime, then
 * call Sample for each track. Code that fills the public vectors directly must keep the same
 * order.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace ember {
namespace {

template <class T>
void Insert(std::vector<Keyframe<T>>& keys, float time, const T& value) {
  // A key at an equal time goes after the existing one, so two keys at one time between others
  // make a jump.
  auto at = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe<T>& k) { return t < k.time; });
  keys.insert(at, {time, value});
}

/// The pair of keys around t and the fraction between them.
template <class T>
bool Segment(const std::vector<Keyframe<T>>& keys, float t, Interpolation mode, size_t& i, float& f) {
  // Leaves i and f unset, so callers must test the result first.
  if (keys.empty()) return false;
  if (keys.size() == 1 || t <= keys.front().time) {
    i = 0;
    f = 0;
    return true;
  }
  if (t >= keys.back().time) {
    // A fraction of 0 tells callers not to read keys[i + 1], which doesn't exist here.
    i = keys.size() - 1;
    f = 0;
    return true;
  }
  // t now lies strictly between the first and last key, so both neighbours exist. With keys at 0,
  // 2 and 4, t = 3 gives i = 1 and f = 0.5.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe<T>& k) { return v < k.time; });
  i = static_cast<size_t>(next - keys.begin()) - 1;
  const float span = keys[i + 1].time - keys[i].time;
  f = span > 0 ? (t - keys[i].time) / span : 1.0f;
  // Flattens the speed to zero at both keys: 0.25 becomes 0.156, while 0.5 stays.
  if (mode == Interpolation::Smooth) f = f * f * (3 - 2 * f);
  return true;
}

glm::vec3 SampleVec(const std::vector<Keyframe<glm::vec3>>& keys, float t, Interpolation mode, const glm::vec3& none) {
  size_t i;
  float f;
  if (!Segment(keys, t, mode, i, f)) return none;
  return f <= 0 ? keys[i].value : glm::mix(keys[i].value, keys[i + 1].value, f);
}

}  // namespace

// The reference points into the tracks vector, so adding another track can invalidate it.
JointTrack& AnimationClip::Track(std::string_view path) {
  for (JointTrack& track : tracks)
    if (track.path == path) return track;
  tracks.push_back({std::string(path)});
  return tracks.back();
}

AnimationClip& AnimationClip::Position(std::string_view path, float time, const glm::vec3& value) {
  Insert(Track(path).position, time, value);
  return *this;
}

AnimationClip& AnimationClip::Rotation(std::string_view path, float time, const glm::vec3& degrees) {
  // Stored as a quaternion and blended along the shorter arc, so a turn of more than 180 degrees
  // needs keys in between.
  return Rotation(path, time, EulerToQuat(degrees));
}

AnimationClip& AnimationClip::Rotation(std::string_view path, float time, const glm::quat& value) {
  Insert(Track(path).rotation, time, value);
  return *this;
}

AnimationClip& AnimationClip::Scale(std::string_view path, float time, const glm::vec3& value) {
  Insert(Track(path).scale, time, value);
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string eventName) {
  auto at =
      std::upper_bound(events.begin(), events.end(), time, [](float t, const AnimationEvent& e) { return t < e.time; });
  events.insert(at, {time, std::move(eventName)});
  return *this;
}

float AnimationClip::Length() const {
  if (length > 0) return length;
  float last = 0;
  for (const JointTrack& track : tracks) {
    if (!track.position.empty()) last = std::max(last, track.position.back().time);
    if (!track.rotation.empty()) last = std::max(last, track.rotation.back().time);
    if (!track.scale.empty()) last = std::max(last, track.scale.back().time);
  }
  for (const AnimationEvent& e : events) last = std::max(last, e.time);
  return last;
}

float AnimationClip::ClipTime(float played) const {
  const float len = Length();
  if (len <= 0) return 0;
  if (!loop) return std::clamp(played, 0.0f, len);
  // fmod keeps the sign, so time played backwards is shifted up: -0.5 in a 2 second loop reads
  // 1.5. A time of exactly 2 wraps to 0.
  const float t = std::fmod(played, len);
  return t < 0 ? t + len : t;
}

// Channels without keys keep what pose already holds, so the caller fills it with a starting pose
// first.
void AnimationClip::Sample(const JointTrack& track, float t, JointPose& pose) {
  pose.position = SampleVec(track.position, t, track.interpolation, pose.position);
  pose.scale = SampleVec(track.scale, t, track.interpolation, pose.scale);
  size_t i;
  float f;
  if (Segment(track.rotation, t, track.interpolation, i, f))
    pose.rotation =
        f <= 0 ? track.rotation[i].value : glm::slerp(track.rotation[i].value, track.rotation[i + 1].value, f);
}

}  // namespace ember
