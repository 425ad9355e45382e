#include "engine/ui/ui_mesh.h"

namespace ember {

void UiMesh::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void UiMesh::Add(const UiQuad& q) {
  const Color color = q.color * tint;
  if (color.a <= 0.002f || q.rect.Width() <= 0 || q.rect.Height() <= 0) return;
  if (batches_.empty() || !(batches_.back().texture == q.texture) || batches_.back().canvas != canvas)
    batches_.push_back({q.texture, static_cast<uint32_t>(indices_.size()), 0, canvas});

  const glm::vec2 center = q.shapeRect.Center();
  const glm::vec2 half = q.shapeRect.Size() * 0.5f;
  const float third = q.shade == UiShade::Rounded ? q.softness : q.startAngle;
  const glm::vec4 shape(half, q.cornerRadius, q.ringThickness);
  const glm::vec4 fill(static_cast<float>(q.shade), q.fillAmount, third, q.direction);
  const glm::u8vec4 bytes = ToBytes(color);
  // The rect's share of the uv range, so a partly filled bar keeps its texture still.
  // A texture's rows run bottom-up (pictures drawn by a camera among them), while the
  // screen's y runs down: the top of the rect takes the top of the texture. The glyph
  // atlas is laid out from the top.
  const bool bottomUp = q.texture.texture && !q.texture.atlas;
  auto uvAt = [&](glm::vec2 p) {
    const glm::vec2 size = glm::max(q.shapeRect.Size(), glm::vec2(1e-6f));
    glm::vec2 t = q.shade == UiShade::Glyph ? (p - q.rect.min) / glm::max(q.rect.Size(), glm::vec2(1e-6f))
                                            : (p - q.shapeRect.min) / size;
    if (bottomUp) t.y = 1 - t.y;
    return q.uvMin + (q.uvMax - q.uvMin) * t;
  };
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  const glm::vec2 corners[4] = {q.rect.min, {q.rect.max.x, q.rect.min.y}, q.rect.max, {q.rect.min.x, q.rect.max.y}};
  for (const glm::vec2& c : corners) vertices_.push_back({c * scale + offset, uvAt(c), bytes, c - center, shape, fill});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  batches_.back().indexCount += 6;
}

}  // namespace ember
