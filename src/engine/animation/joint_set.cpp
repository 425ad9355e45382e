/*
 * Resolves the track paths of clips to joints under one root and turns a clip and a time into
 * local transforms. Sample binds a clip on first use and builds a whole pose, Blend mixes two
 * poses, and Write copies one to the objects. Poses share the indices of joints_, which only grows
 * until Reset, so the indices cached for a clip stay valid.
 */
#include "engine/animation/joint_set.h"

#include "engine/core/log.h"

namespace ember {

int JointSet::Find(const std::string& path) {
  // A missing path is stored too, with a null object, so later clips naming it get -1 without
  // another search or warning.
  for (size_t i = 0; i < joints_.size(); ++i)
    if (joints_[i].path == path) return joints_[i].object ? static_cast<int>(i) : -1;
  Object* joint = path.empty() ? root_ : root_->FindChild(path);
  if (!joint) Log::Warning("{}: no joint '{}' to animate", root_->Path(), path);
  JointPose rest;
  if (joint) rest = {joint->transform.LocalPosition(), joint->transform.LocalRotation(), joint->transform.LocalScale()};
  joints_.push_back({path, Ref<Object>(joint), rest});
  return joint ? static_cast<int>(joints_.size() - 1) : -1;
}

// The reference holds until another new clip is bound, as clips_ may then move its entries.
const std::vector<int>& JointSet::Bind(const AnimationClip& clip) {
  for (auto& [bound, indices] : clips_)
    if (bound == &clip) return indices;
  std::vector<int> indices;
  indices.reserve(clip.tracks.size());
  for (const JointTrack& track : clip.tracks) indices.push_back(Find(track.path));
  clips_.emplace_back(&clip, std::move(indices));
  return clips_.back().second;
}

void JointSet::Sample(const AnimationClip& clip, float t, std::vector<JointPose>& pose) {
  const std::vector<int>& indices = Bind(clip);  // may add joints: size the pose after
  pose.resize(joints_.size());
  for (size_t i = 0; i < joints_.size(); ++i) pose[i] = joints_[i].rest;
  for (size_t k = 0; k < indices.size(); ++k)
    if (indices[k] >= 0) AnimationClip::Sample(clip.tracks[k], t, pose[static_cast<size_t>(indices[k])]);
}

void JointSet::Blend(const std::vector<JointPose>& a, std::vector<JointPose>& b, float w) {
  for (size_t i = 0; i < b.size(); ++i) {
    // A joint bound after a was sampled has no entry there; it blends with itself and keeps b's
    // value.
    const JointPose& from = i < a.size() ? a[i] : b[i];
    b[i].position = glm::mix(from.position, b[i].position, w);
    b[i].rotation = glm::slerp(from.rotation, b[i].rotation, w);
    b[i].scale = glm::mix(from.scale, b[i].scale, w);
  }
}

void JointSet::Write(const std::vector<JointPose>& pose) const {
  for (size_t i = 0; i < pose.size() && i < joints_.size(); ++i) {
    Object* joint = joints_[i].object.Get();
    if (!joint) continue;
    Transform& tf = joint->transform;
    if (tf.LocalPosition() != pose[i].position) tf.SetLocalPosition(pose[i].position);
    if (tf.LocalRotation() != pose[i].rotation) tf.SetLocalRotation(pose[i].rotation);
    if (tf.LocalScale() != pose[i].scale) tf.SetLocalScale(pose[i].scale);
  }
}

}  // namespace ember
