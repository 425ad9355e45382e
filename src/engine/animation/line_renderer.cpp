/*
 * Rebuilds the line on each drawn frame, turning its points into world-space ribbon points that
 * AppendRibbon writes to the mesh.
 */
#include "engine/animation/line_renderer.h"

#include "engine/core/world.h"

namespace ember {

void LineRenderer::LateUpdate() {
  if (!GetWorld().drawFrames) return;  // the strip is for drawing
  ribbon_.clear();
  const size_t n = positions.size();
  const glm::mat4& toWorld = GetTransform().LocalToWorld();
  for (size_t i = 0; i < n; ++i) {
    // Runs by index, not distance: of 5 points the third gets 0.5. A lone point would divide by
    // zero.
    const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    const glm::vec3 at = useWorldSpace ? positions[i] : glm::vec3(toWorld * glm::vec4(positions[i], 1));
    ribbon_.push_back({at, startWidth + (endWidth - startWidth) * t, glm::mix(startColor, endColor, t)});
  }
  MeshData& data = mesh_.Begin();
  AppendRibbon(data, ribbon_, ViewBasis::Of(GetWorld()), loop);
  mesh_.Commit();
}

}  // namespace ember
