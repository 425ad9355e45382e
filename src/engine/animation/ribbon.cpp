/*
 * Turns a line of points into a strip of quads that face the viewer. Each point yields two
 * vertices, half a width to either side, and neighbouring pairs are then joined by two triangles.
 */
#include "engine/animation/ribbon.h"

namespace ember {

void AppendRibbon(MeshData& out, const std::vector<RibbonPoint>& points, const ViewBasis& view, bool closed) {
  const size_t n = points.size();
  if (n < 2) return;
  // Indices count on from the vertices already in `out`, so several ribbons can share one mesh.
  const uint32_t base = static_cast<uint32_t>(out.vertices.size());
  for (size_t i = 0; i < n; ++i) {
    const RibbonPoint& p = points[i];
    const size_t prev = i > 0 ? i - 1 : (closed ? n - 1 : 0);
    const size_t next = i + 1 < n ? i + 1 : (closed ? 0 : n - 1);
    glm::vec3 along = points[next].position - points[prev].position;
    glm::vec3 toView = view.position - p.position;
    const float viewDistance = glm::length(toView);
    toView = viewDistance > 1e-5f ? toView / viewDistance : -view.forward;
    glm::vec3 side = glm::cross(along, toView);
    const float sideLength = glm::length(side);
    // The cross product vanishes when the neighbours coincide or the line points at the viewer;
    // the view's right then serves as the side.
    side = sideLength > 1e-6f ? side / sideLength : view.right;
    const glm::u8vec4 color = ToBytes(p.color);
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    out.vertices.push_back({p.position - side * (p.width * 0.5f), toView, color, {t, 0}});
    out.vertices.push_back({p.position + side * (p.width * 0.5f), toView, color, {t, 1}});
  }
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    const uint32_t a = base + static_cast<uint32_t>(2 * i);
    // With 3 points closed, the modulo joins pair 2 back to pair 0.
    const uint32_t b = base + static_cast<uint32_t>(2 * ((i + 1) % n));
    for (uint32_t v : {a, a + 1, b + 1, a, b + 1, b}) out.indices.push_back(v);
  }
}

}  // namespace ember
