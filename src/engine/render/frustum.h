#pragma once
#include <glm/glm.hpp>

#include <algorithm>
#include <array>

#include "engine/core/bounds.h"

namespace ember {

/// The six planes of a view-projection (GL clip space), normals pointing inwards.
struct Frustum {
  std::array<glm::vec4, 6> planes;

  static Frustum FromMatrix(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);  // rows of m
    Frustum f;
    f.planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& p : f.planes) p /= glm::length(glm::vec3(p));
    return f;
  }
  /// False only when the box lies wholly outside one plane.
  bool Intersects(const Bounds& b) const {
    for (const glm::vec4& p : planes) {
      const glm::vec3 n(p);
      const glm::vec3 corner(n.x >= 0 ? b.max.x : b.min.x, n.y >= 0 ? b.max.y : b.min.y, n.z >= 0 ? b.max.z : b.min.z);
      if (glm::dot(n, corner) + p.w < 0) return false;
    }
    return true;
  }
  /// False only when the box, moved anywhere along `sweep`, stays wholly
  /// outside one plane: what a shadow cast along the sweep may reach.
  bool IntersectsSwept(const Bounds& b, const glm::vec3& sweep) const {
    for (const glm::vec4& p : planes) {
      const glm::vec3 n(p);
      const glm::vec3 corner(n.x >= 0 ? b.max.x : b.min.x, n.y >= 0 ? b.max.y : b.min.y, n.z >= 0 ? b.max.z : b.min.z);
      const float from = glm::dot(n, corner) + p.w;
      if (std::max(from, from + glm::dot(n, sweep)) < 0) return false;
    }
    return true;
  }
  bool Intersects(const glm::vec3& center, float radius) const {
    for (const glm::vec4& p : planes)
      if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
  }
};

}  // namespace ember
