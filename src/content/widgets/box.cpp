#include "content/widgets/widgets.h"
#include "engine/core/world.h"

namespace ember {

UiRect& AddBox(Object& parent, std::string name) {
  Object& o = parent.GetWorld().CreateObject(std::move(name), &parent);
  return o.AddComponent<UiRect>();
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
  t.minSize = std::min(size, 18.0f);
  return t;
}

}  // namespace ember
