#include "engine/ui/image.h"

#include <algorithm>

namespace ember {

void Image::Build(UiMesh& mesh, const ScreenRect& rect, float px) {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  UiQuad q;
  q.rect = q.shapeRect = rect;
  q.uvMin = uvMin;
  q.uvMax = uvMax;
  q.texture.texture = texture;
  q.cornerRadius = cornerRadius * px;
  q.softness = softness * px;
  q.shade = (cornerRadius > 0 || softness > 0) ? UiShade::Rounded : UiShade::Flat;
  // A blurred edge spreads both ways from the box's outline.
  q.rect.min -= q.softness;
  q.rect.max += q.softness;

  if (fill == Fill::Radial) {
    q.shade = UiShade::Radial;
    q.fillAmount = amount;
    q.ringThickness = ringThickness * px;
    q.startAngle = glm::radians(radialStart);
    q.direction = clockwise ? 1.0f : -1.0f;
    q.color = color;
    if (amount > 0) mesh.Add(q);
    return;
  }
  if (fill == Fill::Horizontal || fill == Fill::Vertical) {
    const int axis = fill == Fill::Horizontal ? 0 : 1;
    const float length = rect.Size()[axis] * amount;
    if (fillOrigin == Origin::Start)
      q.rect.max[axis] = rect.min[axis] + length;
    else
      q.rect.min[axis] = rect.max[axis] - length;
    // A cut through a rounded box needs the rounded shader to keep its corners.
    if (cornerRadius > 0) q.shade = UiShade::Rounded;
  }

  if (outlineWidth > 0) {
    // The border is a band of its own, so a see-through face does not show
    // the border's colour through it.
    const float w = outlineWidth * px;
    UiQuad outer = q;
    outer.color = outlineColor;
    outer.shade = UiShade::Rounded;
    outer.ringThickness = w;
    mesh.Add(outer);
    q.shapeRect.min += w;
    q.shapeRect.max -= w;
    q.rect.min = glm::max(q.rect.min, q.shapeRect.min);
    q.rect.max = glm::min(q.rect.max, q.shapeRect.max);
    q.cornerRadius = std::max(0.0f, q.cornerRadius - w);
    q.shade = UiShade::Rounded;
  }
  q.color = color;
  mesh.Add(q);
}

}  // namespace ember
