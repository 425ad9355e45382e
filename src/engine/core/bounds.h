/*
 * Builds, grows and tests axis-aligned boxes. A default box is inverted, with min at the largest
 * float and max at the lowest, so the first point encapsulated becomes both corners.
 */
#pragma once
#include <glm/glm.hpp>

#include <algorithm>
#include <limits>

namespace ember {

/// An axis-aligned box in metres.
struct Bounds {
  glm::vec3 min{std::numeric_limits<float>::max()};
  glm::vec3 max{std::numeric_limits<float>::lowest()};

  static Bounds FromCenterSize(const glm::vec3& center, const glm::vec3& size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }
  // One axis is enough to spot an untouched box, since encapsulating a point sets all three.
  bool Valid() const { return min.x <= max.x; }
  glm::vec3 Center() const { return (min + max) * 0.5f; }
  glm::vec3 Size() const { return Valid() ? max - min : glm::vec3(0); }
  void Encapsulate(const glm::vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  void Encapsulate(const Bounds& b) {
    // The corners of an empty box would stretch this one across the whole float range.
    if (!b.Valid()) return;
    Encapsulate(b.min);
    Encapsulate(b.max);
  }
  bool Contains(const glm::vec3& p) const {
    return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
  }
  // Boxes that merely touch count as intersecting.
  bool Intersects(const Bounds& o) const {
    return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::greaterThanEqual(max, o.min));
  }
  /// The box around this one after a transform.
  Bounds Transformed(const glm::mat4& m) const {
    Bounds out;
    if (!Valid()) return out;
    for (int i = 0; i < 8; ++i) {
      // The bits of i choose the corner: 5 is 101 in binary, giving max x, min y, max z.
      glm::vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
      out.Encapsulate(glm::vec3(m * glm::vec4(corner, 1)));
    }
    return out;
  }
};

}  // namespace ember
