/*
 * Builds the pieces of an ad's screen from world objects and UI components. AddAdCanvas makes the
 * root, which stays across scene loads; the other helpers hang child boxes under a parent or add a
 * component to a box they are given. Each returns a reference to what it made, so the caller can
 * go on to place or restyle it.
 */
#include "sdk/local/ad_art.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/icon_image.h"
#include "engine/ui/pointer_release.h"

namespace ember::sdk {

Object& AddAdCanvas(World& world, std::string name, int sortOrder) {
  Object& root = world.CreateObject(std::move(name));
  AddScreenCanvas(root, sortOrder);
  world.DontDestroyOnLoad(root);
  return root;
}

UiRect& AddAdBox(Object& parent, std::string name) {
  Object& o = parent.GetWorld().CreateObject(std::move(name), &parent);
  return o.AddComponent<UiRect>();
}

// The backdrop fills the whole root whatever the card's size; only the centred card takes `size`.
// Content belongs on the returned card, not on the root.
UiRect& AddAdCard(Object& root, glm::vec2 size) {
  UiRect& blocker = AddAdBox(root, "Blocker");
  blocker.Stretch();
  AddPanel(blocker, ad_colors::kBackdrop, 0);
  blocker.Owner().AddComponent<PointerRelease>();
  UiRect& card = AddAdBox(root, "Card");
  card.Anchor({0.5f, 0.5f}, {0, 0}, size);
  AddPanel(card, ad_colors::kPaper, 36, 3, ad_colors::kPaperEdge);
  return card;
}

Image& AddPanel(UiRect& box, Color color, float cornerRadius, float outline, Color outlineColor) {
  Image& image = box.Owner().AddComponent<Image>();
  image.color = color;
  image.cornerRadius = cornerRadius;
  image.outlineWidth = outline;
  image.outlineColor = outlineColor;
  return image;
}

Text& AddAdLabel(UiRect& box, std::string text, float size, FontStyle font, Color color, TextAlign align) {
  Text& label = box.Owner().AddComponent<Text>();
  label.text = std::move(text);
  label.fontSize = size;
  label.font = font;
  label.color = color;
  label.align = align;
  label.bestFit = true;
  // The floor for shrinking follows the requested size: a label of 40 may go down to 20.
  label.minSize = size * 0.5f;
  label.richText = false;
  return label;
}

// Everything scales from `height`: 50 gives a badge 155 wide with corners of 14, side insets of 10
// and text of 29.
UiRect& AddTestBadge(Object& parent, float height) {
  UiRect& badge = AddAdBox(parent, "TestAdBadge");
  badge.sizeDelta = {height * 3.1f, height};
  // The badge takes no pointer hits, so it does not block a control beneath it.
  AddPanel(badge, ad_colors::kBadge, height * 0.28f, 2, Rgb(0x8a6d00)).raycastTarget = false;
  UiRect& text = AddAdBox(badge.Owner(), "Mark");
  text.Stretch(height * 0.2f, 0, height * 0.2f, 0);
  Text& mark = AddAdLabel(text, kTestAdMark, height * 0.58f, FontStyle::Bold, ad_colors::kBadgeInk);
  mark.wrap = false;
  return badge;
}

Button& AddAdButton(Object& parent, std::string name, std::string label, Icon icon, Color face, Color ink, Key key,
                    std::function<void()> action) {
  UiRect& box = AddAdBox(parent, std::move(name));
  box.sizeDelta = {420, 112};
  Image& bg = AddPanel(box, face, 30);
  (void)bg;
  Button& button = box.Owner().AddComponent<Button>();
  button.key = key;
  button.onClick.AddListener(std::move(action), box.Owner().Path());
  // The label's left inset grows from 28 to 96 when an icon needs the room. In the 420-wide box
  // that leaves 296 for text, against 364 without an icon.
  float left = 28;
  if (icon != Icon::None) {
    UiRect& iconBox = AddAdBox(box.Owner(), "Icon");
    iconBox.Anchor({0, 0.5f}, {26, 0}, {60, 60});
    IconImage& glyph = iconBox.Owner().AddComponent<IconImage>();
    glyph.icon = icon;
    glyph.color = ink;
    left = 96;
  }
  UiRect& textBox = AddAdBox(box.Owner(), "Label");
  textBox.Stretch(left, 8, 28, 8);
  AddAdLabel(textBox, std::move(label), 40, FontStyle::Bold, ink).wrap = false;
  return button;
}

}  // namespace ember::sdk
