#pragma once
#include <memory>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/dynamic_mesh.h"
#include "engine/animation/ribbon.h"
#include "engine/core/component.h"

namespace ember {

/// A ribbon left behind a moving object (bullet streaks, a thrown torch).
/// Points live `time` seconds; width and colour run from the head (0) to
/// the tail (1). Cleared when enabled, so a reused copy does not streak from
/// where it was.
class TrailRenderer : public Component {
 public:
  float time = 0.3f;  // seconds a point lives
  float minVertexDistance = 0.1f;
  float widthMultiplier = 0.1f;  // metres
  Curve widthCurve{1.0f};
  Gradient colorGradient;
  bool emitting = true;
  std::shared_ptr<Material> material;
  Material::Blend blend = Material::Blend::Additive;

  void Clear() { points_.clear(); }
  size_t PointCount() const { return points_.size(); }
  /// The world-space mesh it fills, drawn by this object's MeshRenderer.
  const std::shared_ptr<ember::Mesh>& GetMesh() const { return mesh_.GetMesh(); }

  void Awake() override { mesh_.Attach(*this, material, blend); }
  void OnEnable() override { Clear(); }
  void LateUpdate() override;

 private:
  struct Point {
    glm::vec3 position;
    double born;  // game seconds
  };
  std::vector<Point> points_;
  std::vector<RibbonPoint> ribbon_;
  DynamicMesh mesh_;
};

}  // namespace ember
