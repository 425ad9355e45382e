/*
 * Builds a table of arc length against curve parameter once, in the constructor, then answers
 * distance queries from it. PointAt finds the two samples around a distance, interpolates the
 * parameter between them and evaluates the curve there; DirectionAt is derived from two such
 * points.
 */
#include "kits/path/spline.h"

#include <algorithm>

namespace ember::kits {
namespace {
constexpr int kSamplesPerSegment = 16;
}

Spline::Spline(std::vector<glm::vec3> points, bool closed) : points_(std::move(points)), closed_(closed) {
  // With fewer than two points the tables stay empty, so Length is 0 and PointAt returns the lone
  // point, or the origin if there is none.
  if (points_.size() < 2) return;
  // Closing adds the segment from the last point back to the first: 4 points make 4 segments
  // closed, 3 open.
  const int segments = static_cast<int>(points_.size()) - (closed_ ? 0 : 1);
  glm::vec3 previous = Evaluate(0);
  lengths_.push_back(0);
  params_.push_back(0);
  for (int i = 1; i <= segments * kSamplesPerSegment; ++i) {
    const float t = static_cast<float>(i) / kSamplesPerSegment;
    const glm::vec3 p = Evaluate(t);
    lengths_.push_back(lengths_.back() + glm::distance(previous, p));
    params_.push_back(t);
    previous = p;
  }
}

glm::vec3 Spline::Evaluate(float t) const {
  const int n = static_cast<int>(points_.size());
  const int segments = n - (closed_ ? 0 : 1);
  // At t equal to the segment count the last segment is used with u = 1, which lands on its end
  // point instead of indexing past it.
  int i = std::clamp(static_cast<int>(t), 0, segments - 1);
  const float u = t - i;
  auto at = [&](int k) {
    // The second modulo is needed because % keeps the sign: for n = 4, k = -1 gives 3.
    if (closed_) return points_[static_cast<size_t>(((k % n) + n) % n)];
    return points_[static_cast<size_t>(std::clamp(k, 0, n - 1))];
  };
  const glm::vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
  const float u2 = u * u, u3 = u2 * u;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

glm::vec3 Spline::PointAt(float distance) const {
  if (points_.empty()) return glm::vec3(0);
  if (lengths_.empty()) return points_.front();
  const float total = Length();
  if (closed_ && total > 0) {
    // On a closed curve 20 long, -3 becomes 17 and 23 becomes 3.
    distance = std::fmod(distance, total);
    if (distance < 0) distance += total;
  }
  distance = std::clamp(distance, 0.0f, total);
  const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), distance);
  // Distance 0 finds entry 0; raising it to 1 keeps the lower neighbour in range.
  const size_t hi = std::max<size_t>(1, static_cast<size_t>(it - lengths_.begin()));
  const size_t lo = hi - 1;
  const float span = lengths_[hi] - lengths_[lo];
  // Between samples at 2.0 and 2.4, a distance of 2.1 gives 0.25; coincident samples give 0 rather
  // than dividing by zero.
  const float f = span > 0 ? (distance - lengths_[lo]) / span : 0;
  return Evaluate(params_[lo] + (params_[hi] - params_[lo]) * f);
}

glm::vec3 Spline::DirectionAt(float distance) const {
  // On an open curve PointAt clamps at the ends, so the difference becomes one-sided there.
  const glm::vec3 a = PointAt(distance - 0.05f), b = PointAt(distance + 0.05f);
  const glm::vec3 d = b - a;
  return glm::dot(d, d) > 1e-10f ? glm::normalize(d) : glm::vec3(0, 0, 1);
}

}  // namespace ember::kits
