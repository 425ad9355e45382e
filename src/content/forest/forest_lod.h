#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ember::forest {

/// Shows each chunk of the woods in the detail its distance from the main
/// camera calls for: undergrowth close by, full trees nearer than `nearDistance`,
/// the far trees beyond. Checks a few times a second, since the camera walks.
class ForestLod : public Component {
 public:
  struct Chunk {
    glm::vec2 centre;  // (x, z), metres
    Ref<Object> undergrowth, nearTrees, farTrees;
  };
  std::vector<Chunk> chunks;
  float undergrowthDistance = 22;  // metres from the camera to a chunk's centre
  float nearDistance = 30;
  float interval = 0.25f;  // seconds between checks

  /// Sets every chunk for a viewer at `position`.
  void Apply(const glm::vec3& position);
  void Start() override;
  void Update() override;

 private:
  float wait_ = 0;
};

}  // namespace ember::forest
