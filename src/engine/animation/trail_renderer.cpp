#include "engine/animation/trail_renderer.h"

#include <algorithm>

#include "engine/core/world.h"

namespace ember {

void TrailRenderer::LateUpdate() {
  const double now = GetWorld().time.time;
  const glm::vec3 head = GetTransform().Position();
  auto expired = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born < time; });
  points_.erase(points_.begin(), expired);
  if (emitting && (points_.empty() || glm::length(head - points_.back().position) >= minVertexDistance))
    points_.push_back({head, now});
  if (!GetWorld().drawFrames) return;  // the ribbon is for drawing; the points go on being laid

  // Newest first, with the object's position as the head even between points.
  ribbon_.clear();
  auto add = [&](const glm::vec3& at, double born) {
    const float t = time > 0 ? std::clamp(static_cast<float>((now - born) / time), 0.0f, 1.0f) : 0.0f;
    ribbon_.push_back({at, widthMultiplier * widthCurve.Evaluate(t), colorGradient.Evaluate(t)});
  };
  if (emitting && !points_.empty() && points_.back().position != head) add(head, now);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->born);

  MeshData& data = mesh_.Begin();
  if (ribbon_.size() >= 2) AppendRibbon(data, ribbon_, ViewBasis::Of(GetWorld()));
  mesh_.Commit();
}

}  // namespace ember
