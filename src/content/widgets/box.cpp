/*
 * Supplies the plain building blocks of the interface: an empty box, a panel face, a label that
 * fills its parent, and a component that keeps a box within its parent's width. The other helpers
 * start from AddBox, which makes the child object and its UiRect.
 */
#include <algorithm>

#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/core/world.h"

namespace ember {

UiRect& AddBox(Object& parent, std::string name) {
  Object& o = parent.GetWorld().CreateObject(std::move(name), &parent);
  return o.AddComponent<UiRect>();
}

Image& AddPanelFace(Object& box, float radius) { return AddPanelFace(box, radius, palette::kPanel); }

Image& AddPanelFace(Object& box, float radius, Color color) {
  Image& face = box.AddComponent<Image>();
  face.color = color;
  face.cornerRadius = radius;
  face.outlineWidth = 3;
  face.outlineColor = palette::kPanelEdge;
  return face;
}

void FitWidth::LateUpdate() {
  UiRect* box = GetComponent<UiRect>();
  UiRect* parent = box ? box->ParentRect() : nullptr;
  if (!parent) return;
  const ScreenRect room = parent->LayoutRect();
  const float scale = box->CanvasScale();
  if (scale <= 0) return;
  // Screen pixels are turned into canvas units first: a parent 1080 wide at scale 1.5 gives 720,
  // less a margin of 40 on each side is 640, then capped at `widest`. A parent narrower than its
  // margins gives 0, not a negative width.
  const float width = (room.max.x - room.min.x) / scale - 2 * margin;
  box->sizeDelta.x = std::clamp(width, 0.0f, widest);
}

Text& AddLabel(Object& parent, std::string text, float size, FontStyle font, Color color) {
  UiRect& box = AddBox(parent, "Label");
  box.Stretch();
  Text& t = box.Owner().AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = size;
  t.font = font;
  t.color = color;
  t.bestFit = true;
  // The floor may not exceed the wanted size: a 14-unit label gets 14, a 64-unit one gets 18.
  t.minSize = std::min(size, 18.0f);
  return t;
}

}  // namespace ember
