#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"

namespace ember {

/// The joints that clips move under one root, each with its rest pose (its
/// local transform when first bound). Joints that a clip leaves alone are
/// shown at rest, so a state never inherits a pose from the one before.
class JointSet {
 public:
  void Reset(Object* root) {
    root_ = root;
    joints_.clear();
    clips_.clear();
  }
  /// The joint index of each track of the clip (-1 for a missing path, which
  /// is warned about once).
  const std::vector<int>& Bind(const AnimationClip& clip);
  size_t Count() const { return joints_.size(); }
  const JointPose& Rest(size_t i) const { return joints_[i].rest; }

  /// Fills `pose` (one entry a joint) with the rest poses, then the clip at t.
  void Sample(const AnimationClip& clip, float t, std::vector<JointPose>& pose);
  /// Writes the pose to the joints that still exist; unchanged values are not
  /// written, so still joints keep their transform version.
  void Write(const std::vector<JointPose>& pose) const;
  /// Blends a into b by weight w (0 = a), in place in b.
  static void Blend(const std::vector<JointPose>& a, std::vector<JointPose>& b, float w);

 private:
  int Find(const std::string& path);

  struct Joint {
    std::string path;
    Ref<Object> object;
    JointPose rest;
  };
  Object* root_ = nullptr;
  std::vector<Joint> joints_;
  std::vector<std::pair<const AnimationClip*, std::vector<int>>> clips_;
};

}  // namespace ember
