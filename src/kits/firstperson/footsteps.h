#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ember {
class AudioClip;
class AudioSource;
}  // namespace ember

namespace ember::kits {

class FirstPersonController;

/// Plays a step every `stride` metres walked on the ground, cycling its clips.
class Footsteps : public Component {
 public:
  Ref<FirstPersonController> walker;
  Ref<AudioSource> source;
  std::vector<std::shared_ptr<AudioClip>> clips;
  float stride = 1.6f;  // metres between steps
  float volume = 0.7f;

  void Update() override;

 private:
  float lastStep_ = 0;
  size_t next_ = 0;
};

}  // namespace ember::kits
