/*
 * Works out where an element lies by recursing up its parents, ending at an element that carries a
 * Canvas. LayoutRect gives the unscaled box, DrawFrame the map that scale tweens add, and
 * DrawnRect joins the two. Nothing is cached, so changed fields show in the next call.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace ember {

UiRect* UiRect::ParentRect() const {
  Object* parent = Owner().Parent();
  return parent ? parent->GetComponent<UiRect>() : nullptr;
}

Canvas* UiRect::RootCanvas() const {
  for (const Object* o = &Owner(); o; o = o->Parent())
    if (Canvas* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

ScreenRect UiRect::LayoutRect() const {
  if (Canvas* own = GetComponent<Canvas>()) return own->Rect();
  UiRect* parent = ParentRect();
  Canvas* canvas = RootCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  const ScreenRect p = parent ? parent->LayoutRect() : ScreenRect{{0, 0}, {0, 0}};
  const glm::vec2 amin = p.min + anchorMin * p.Size();
  const glm::vec2 amax = p.min + anchorMax * p.Size();
  // Per axis, with a parent from 0 to 200, anchors and pivot at 0.5, sizeDelta 100,
  // anchoredPosition 10 and canvas scale 2: both anchors fall at 100, the size is 200, the pivot
  // lands at 120 and the box runs from 20 to 220.
  const glm::vec2 size = (amax - amin) + sizeDelta * scale;
  const glm::vec2 pivotAt = amin + (amax - amin) * pivot + anchoredPosition * scale;
  ScreenRect r;
  r.min = pivotAt - size * pivot;
  r.max = r.min + size;
  return r;
}

UiRect::Frame UiRect::DrawFrame() const {
  if (GetComponent<Canvas>()) return {};
  UiRect* parent = ParentRect();
  const Frame up = parent ? parent->DrawFrame() : Frame{};
  const glm::vec3 local = GetTransform().LocalScale();
  const glm::vec2 s = glm::vec2(local.x, local.y) * stateScale;
  if (s == glm::vec2(1)) return up;
  const ScreenRect r = LayoutRect();
  const glm::vec2 pivotAt = r.min + r.Size() * pivot;
  Frame f;
  f.scale2 = s * up.scale2;
  // This offset keeps the pivot still while the box scales: with the pivot at 100, scale 0.5 and
  // an unscaled parent it is 50, and 100 * 0.5 + 50 is 100 again.
  f.offset = pivotAt * (glm::vec2(1) - s) * up.scale2 + up.offset;
  f.scale = f.scale2.y;
  return f;
}

ScreenRect UiRect::DrawnRect() const {
  const ScreenRect r = LayoutRect();
  const Frame f = DrawFrame();
  ScreenRect d{r.min * f.scale2 + f.offset, r.max * f.scale2 + f.offset};
  // A negative scale mirrors; keep min below max.
  return {glm::min(d.min, d.max), glm::max(d.min, d.max)};
}

float UiRect::CanvasScale() const {
  Canvas* canvas = RootCanvas();
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

float UiRect::PixelScale() const {
  Canvas* canvas = RootCanvas();
  return (canvas ? canvas->ScaleFactor() : 1.0f) * DrawFrame().scale;
}

Color UiRect::InheritedTint() const {
  Color tint = stateTint;
  tint.a *= alpha;
  for (UiRect* p = ParentRect(); p; p = p->ParentRect()) {
    tint *= p->stateTint;
    tint.a *= p->alpha;
  }
  return tint;
}

UiRect& UiRect::Anchor(glm::vec2 point, glm::vec2 position, glm::vec2 size) {
  anchorMin = anchorMax = pivot = point;
  anchoredPosition = position;
  sizeDelta = size;
  return *this;
}

UiRect& UiRect::Stretch(float left, float top, float right, float bottom) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // With left 10 and right 30 in a parent 200 units wide, the width is 200 - 40 = 160 and the
  // centre moves by -10 to 90, so the box spans 10 to 170.
  sizeDelta = {-(left + right), -(top + bottom)};
  anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
  return *this;
}

}  // namespace ember
