#pragma once
#include <glm/glm.hpp>

#include <vector>

namespace ember::kits {

/// A smooth curve through control points (centripetal-free Catmull-Rom), measured
/// by arc length so that followers move at an even speed.
class Spline {
 public:
  Spline() = default;
  explicit Spline(std::vector<glm::vec3> points, bool closed = false);

  const std::vector<glm::vec3>& Points() const { return points_; }
  bool Closed() const { return closed_; }
  float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
  /// The point `distance` metres along the curve (clamped, or wrapped when closed).
  glm::vec3 PointAt(float distance) const;
  /// The unit direction of travel there.
  glm::vec3 DirectionAt(float distance) const;

 private:
  glm::vec3 Evaluate(float t) const;  // t in segments, 0..segment count

  std::vector<glm::vec3> points_;
  bool closed_ = false;
  std::vector<float> lengths_;  // arc length at each sample
  std::vector<float> params_;   // curve parameter at each sample
};

}  // namespace ember::kits
