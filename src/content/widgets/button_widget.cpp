/*
 * Builds the two kinds of button, a wide one with a label and a round one with an icon, each as a
 * small tree of images under a root that holds the Button. The returned ButtonWidget refers to the
 * parts a caller may want to change later, and parts that were not asked for stay empty in it. Key
 * caps take their text from one helper, and the same width test decides both the cap's size and
 * the room left for it.
 */
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/core/world.h"
#include "engine/ui/utf8.h"

namespace ember {
namespace {

/// Arrow keys show arrows from the icon font (the lettering has none).
std::string KeyCapText(Key key) {
  Icon arrow = Icon::None;
  if (key == Key::Up) arrow = Icon::ArrowUp;
  if (key == Key::Down) arrow = Icon::ArrowDown;
  if (key == Key::Left) arrow = Icon::ArrowLeft;
  if (key == Key::Right) arrow = Icon::ArrowRight;
  if (arrow == Icon::None) return std::string(KeyName(key));
  std::string text;
  AppendUtf8(text, Codepoint(arrow));
  return text;
}

// Counts characters, not bytes, so an arrow glyph is one however long its encoding. "W" gets the
// narrow cap and "Space" the wide one.
bool WideCap(Key key) { return CountCodepoints(KeyCapText(key)) > 2; }

/// A small rounded cap with the key's name, at the right end of a button.
Object& AddKeyCap(Object& parent, Key key) {
  UiRect& cap = AddBox(parent, "KeyCap");
  const float width = WideCap(key) ? 96 : 56;
  cap.Anchor({1, 0.5f}, {-22, 0}, {width, 56});
  Image& bg = cap.Owner().AddComponent<Image>();
  // Light letters on a dark cap read on the orange face and on the dark one.
  bg.color = palette::kKeyCap;
  bg.cornerRadius = 12;
  bg.outlineWidth = 2;
  bg.outlineColor = Color(glm::vec3(palette::kText), 0.35f);
  // Presses on the cap fall through to the button beneath.
  bg.raycastTarget = false;
  Text& name = AddLabel(cap.Owner(), KeyCapText(key), 30, FontStyle::Bold, palette::kText);
  // Lower than AddLabel's own floor of 18, so a long key name can shrink further to fit its cap.
  name.minSize = 14;
  return cap.Owner();
}

}  // namespace

// With no label there is no text child, and with no icon or key their parts are left out as well.
// An empty action is allowed: the button then has no listener until the caller adds one.
ButtonWidget AddButton(Object& parent, std::string label, Icon icon, std::function<void()> action, Key key,
                       ButtonLook look) {
  const bool primary = look == ButtonLook::Primary;
  const Color ink = primary ? palette::kTextOnAccent : palette::kText;
  ButtonWidget w;
  // The label is copied into the name here, before it is moved into the text further down.
  UiRect& box = AddBox(parent, label.empty() ? "Button" : label + " Button");
  box.sizeDelta = {560, kButtonHeight};
  Object& root = box.Owner();
  w.root = root;

  // Soft shadow under the face gives the button its lift; both are children
  // so the shadow draws first.
  UiRect& shadow = AddBox(root, "Shadow");
  // The negative bottom inset lets the shadow show 10 units below the face, and the 10 at the top
  // keeps it from peeping out above.
  shadow.Stretch(6, 10, 6, -10);
  Image& shade = shadow.Owner().AddComponent<Image>();
  shade.color = palette::kShadow;
  shade.cornerRadius = 34;
  shade.softness = 10;
  shade.raycastTarget = false;

  UiRect& faceBox = AddBox(root, "Face");
  faceBox.Stretch();
  Image& face = faceBox.Owner().AddComponent<Image>();
  face.color = primary ? palette::kAccent : palette::kSecondary;
  face.cornerRadius = 34;
  face.outlineWidth = 3;
  face.outlineColor = primary ? palette::kAccentGlow : palette::kAccentDeep;
  w.background = face;

  // The text's insets start at 36 on both sides and grow where an icon or key cap takes up room.
  float left = 36;
  if (icon != Icon::None) {
    UiRect& iconBox = AddBox(root, "Icon");
    iconBox.Anchor({0, 0.5f}, {32, 0}, {72, 72});
    IconImage& glyph = iconBox.Owner().AddComponent<IconImage>();
    glyph.icon = icon;
    glyph.color = ink;
    w.icon = glyph;
    left = 124;
  }
  float right = 36;
  if (key != Key::None) {
    w.keyCap = AddKeyCap(root, key);
    // The cap's width plus 38: 96 gives 134 and 56 gives 94. Keep these in step with AddKeyCap, or
    // the label runs under the cap.
    right = WideCap(key) ? 134 : 94;
  }
  if (!label.empty()) {
    UiRect& textBox = AddBox(root, "Text");
    textBox.Stretch(left, 12, right, 12);
    Text& text = textBox.Owner().AddComponent<Text>();
    text.text = std::move(label);
    text.font = FontStyle::Bold;
    text.fontSize = 50;
    text.bestFit = true;
    text.minSize = 22;
    // A long label shrinks on its one line, from 50 down to 22, rather than breaking into two.
    text.wrap = false;
    text.color = ink;
    text.align = icon != Icon::None ? TextAlign::Left : TextAlign::Center;
    w.label = text;
  }

  Button& button = root.AddComponent<Button>();
  button.key = key;
  // Empty when no key was given.
  button.keyHint = w.keyCap;
  if (action) button.onClick.AddListener(std::move(action), root.Name());
  w.button = button;
  return w;
}

// The face sits on the root itself, so the icon, ring and key cap are drawn over it as children.
// The root has a general name that callers may replace.
ButtonWidget AddIconButton(Object& parent, Icon icon, std::function<void()> action, Key key) {
  ButtonWidget w;
  UiRect& box = AddBox(parent, "Icon Button");
  box.sizeDelta = {kButtonHeight, kButtonHeight};
  Object& root = box.Owner();
  w.root = root;
  Image& face = root.AddComponent<Image>();
  face.color = palette::kPanel;
  // Half the side, which makes the square face a circle.
  face.cornerRadius = kButtonHeight / 2;
  face.outlineWidth = 4;
  face.outlineColor = palette::kAccent;
  w.background = face;
  UiRect& iconBox = AddBox(root, "Icon");
  iconBox.Stretch(30, 30, 30, 30);
  IconImage& glyph = iconBox.Owner().AddComponent<IconImage>();
  glyph.icon = icon;
  glyph.color = palette::kText;
  w.icon = glyph;
  UiRect& ringBox = AddBox(root, "Cooldown");
  // Negative insets make the ring 8 units larger than the face on each side, so it runs round the
  // rim.
  ringBox.Stretch(-8, -8, -8, -8);
  Image& ring = ringBox.Owner().AddComponent<Image>();
  ring.fill = Image::Fill::Radial;
  // Starts empty and so unseen; the caller fills it through `w.ring` to show a cooldown.
  ring.fillAmount = 0;
  ring.ringThickness = 10;
  ring.color = palette::kAccentGlow;
  ring.raycastTarget = false;
  w.ring = ring;
  if (key != Key::None) {
    UiRect& cap = AddBox(root, "KeyCap");
    // A one-letter cap sits on the corner; a word ("Space") is centred on the
    // bottom edge, where a round face has room for it.
    if (WideCap(key))
      cap.Anchor({0.5f, 1}, {0, 14}, {84, 44});
    else
      cap.Anchor({1, 1}, {6, 6}, {48, 44});
    Image& bg = cap.Owner().AddComponent<Image>();
    bg.color = palette::kAccent;
    bg.cornerRadius = 12;
    // The cap overlaps the face, so it must not catch presses meant for the button.
    bg.raycastTarget = false;
    AddLabel(cap.Owner(), KeyCapText(key), 26, FontStyle::Bold, palette::kTextOnAccent);
    w.keyCap = cap.Owner();
  }
  Button& button = root.AddComponent<Button>();
  button.key = key;
  button.keyHint = w.keyCap;
  if (action) button.onClick.AddListener(std::move(action), root.Name());
  w.button = button;
  return w;
}

}  // namespace ember
