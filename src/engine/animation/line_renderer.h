#pragma once
#include <memory>
#include <vector>

#include "engine/animation/dynamic_mesh.h"
#include "engine/animation/ribbon.h"
#include "engine/core/component.h"

namespace ember {

/// A camera-facing line through points (a fishing line, a laser, a path
/// hint); width and colour run from the first point to the last.
class LineRenderer : public Component {
 public:
  std::vector<glm::vec3> positions;
  bool useWorldSpace = true;  // otherwise the points move with the object
  bool loop = false;
  float startWidth = 0.05f, endWidth = 0.05f;  // metres
  Color startColor{1}, endColor{1};
  std::shared_ptr<Material> material;
  Material::Blend blend = Material::Blend::Transparent;

  void SetPosition(size_t index, const glm::vec3& position) {
    if (index >= positions.size()) positions.resize(index + 1);
    positions[index] = position;
  }
  /// The world-space mesh it fills, drawn by this object's MeshRenderer.
  const std::shared_ptr<ember::Mesh>& GetMesh() const { return mesh_.GetMesh(); }

  void Awake() override { mesh_.Attach(*this, material, blend); }
  void LateUpdate() override;

 private:
  std::vector<RibbonPoint> ribbon_;
  DynamicMesh mesh_;
};

}  // namespace ember
