/*
 * Builds compound controls by adding child boxes, images and texts under a parent, then returns a
 * small struct of Refs to the parts a caller changes later. Sizes are worked out by hand so that
 * neighbours fit: an inset equals the width of the part beside it plus a gap, and a corner radius
 * of half the height gives round ends. Decorative images turn raycastTarget off, so that touches
 * reach the image meant to take them. Components get their linked parts and starting state before
 * the struct is returned.
 */
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/core/world.h"

namespace ember {
namespace {

// The box keeps the placement AddBox gave it, so callers place the shape through the returned
// image's Rect().
Image& AddShape(Object& parent, std::string name, Color color, float radius) {
  UiRect& box = AddBox(parent, std::move(name));
  Image& image = box.Owner().AddComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
  image.raycastTarget = false;
  return image;
}

/// A label box on the left part of a row.
Text& AddSideLabel(Object& row, std::string text, float width) {
  UiRect& box = AddBox(row, "Caption");
  // The anchors span the row's height at its left edge, so the size adds a real width but no extra
  // height.
  box.anchorMin = {0, 0};
  box.anchorMax = {0, 1};
  box.pivot = {0, 0.5f};
  box.sizeDelta = {width, 0};
  Text& t = box.Owner().AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = 40;
  t.font = FontStyle::Bold;
  // With wrapping off, a long caption stays on one line and shrinks from 40 towards 20 units.
  t.bestFit = true;
  t.minSize = 20;
  t.wrap = false;
  t.align = TextAlign::Left;
  t.color = palette::kText;
  return t;
}

}  // namespace

// The fill is a share of the whole, so 1.3 shows as full and -0.2 as empty. Leaving out the text
// writes an empty string; it doesn't keep the old one. The fill Ref is used unchecked, so the bar
// must come from one of the builders below.
void BarWidget::Set(float amount, const std::string& text) {
  fill->fillAmount = glm::clamp(amount, 0.0f, 1.0f);
  // Bars made by AddWorldBar have no value text, so the Ref is empty there.
  if (Text* v = value.Get()) v->text = text;
}

BarWidget AddBar(Object& parent, Icon icon, Color color) {
  BarWidget w;
  UiRect& box = AddBox(parent, "Bar");
  box.sizeDelta = {520, 72};
  w.root = box.Owner();

  UiRect& badge = AddBox(box.Owner(), "Badge");
  badge.Anchor({0, 0.5f}, {0, 0}, {72, 72});
  Image& disc = badge.Owner().AddComponent<Image>();
  disc.color = palette::kPanel;
  // Half of 72, which makes the badge a circle.
  disc.cornerRadius = 36;
  disc.outlineWidth = 3;
  disc.outlineColor = color;
  disc.raycastTarget = false;
  UiRect& iconBox = AddBox(badge.Owner(), "Icon");
  iconBox.Stretch(14, 14, 14, 14);
  IconImage& glyph = iconBox.Owner().AddComponent<IconImage>();
  glyph.icon = icon;
  glyph.color = color;
  w.icon = glyph;

  Image& track = AddShape(box.Owner(), "Track", palette::kTrack, 18);
  // The left inset is the 72 wide badge plus a gap of 12. Insets of 18 above and below leave 36 of
  // the 72 units, so the radius of 18 rounds the ends fully.
  track.Rect().Stretch(84, 18, 0, 18);
  track.outlineWidth = 2;
  track.outlineColor = Rgb(0xffffff, 0.12f);
  Image& fill = AddShape(track.Owner(), "Fill", color, 14);
  fill.Rect().Stretch(4, 4, 4, 4);
  // Set moves fillAmount, so the fill's rect stays the same at any amount.
  fill.fill = Image::Fill::Horizontal;
  w.fill = fill;

  UiRect& valueBox = AddBox(track.Owner(), "Value");
  valueBox.Stretch(14, 0, 14, 0);
  Text& value = valueBox.Owner().AddComponent<Text>();
  value.fontSize = 28;
  value.font = FontStyle::Bold;
  value.align = TextAlign::Right;
  value.color = palette::kText;
  value.shadow = true;
  value.bestFit = true;
  value.wrap = false;
  w.value = value;
  return w;
}

// Leaves icon and value empty in the returned struct, so check those Refs before use.
BarWidget AddWorldBar(Object& over, Color color, float height) {
  BarWidget w;
  UiRect& box = AddBox(over, "World Bar");
  box.sizeDelta = {120, 16};  // 1.2 m by 16 cm at a centimetre a unit
  box.GetTransform().SetLocalPosition({0, height, 0});
  Canvas& canvas = box.Owner().AddComponent<Canvas>();
  canvas.space = Canvas::Space::World;
  // The scale is left at the canvas default here, while AddBillboard sets its own.
  canvas.faceCamera = true;
  w.root = box.Owner();
  Image& back = AddShape(box.Owner(), "Track", Rgb(0x000000, 0.6f), 8);
  back.Rect().Stretch();
  Image& fill = AddShape(back.Owner(), "Fill", color, 6);
  // The inset of 2 leaves 12 of the 16 units in height, and the radius of 6 is half of that.
  fill.Rect().Stretch(2, 2, 2, 2);
  fill.fill = Image::Fill::Horizontal;
  w.fill = fill;
  return w;
}

// Makes the object with its own canvas and returns its rect as the parent for content. The size is
// in canvas units: 200 units at 0.01 metres each come to 2 metres.
UiRect& AddBillboard(Object& parent, std::string name, glm::vec3 at, glm::vec2 size, float metresPerUnit) {
  Object& o = parent.GetWorld().CreateObject(std::move(name), &parent);
  o.transform.SetLocalPosition(at);
  UiRect& rect = o.AddComponent<UiRect>();
  rect.sizeDelta = size;
  Canvas& canvas = o.AddComponent<Canvas>();
  canvas.space = Canvas::Space::World;
  canvas.metresPerUnit = metresPerUnit;
  canvas.faceCamera = true;
  canvas.blocksRaycasts = false;
  return rect;
}

SliderWidget AddLabelledSlider(Object& parent, std::string label, float min, float max, float value) {
  SliderWidget w;
  UiRect& row = AddBox(parent, label + " Slider");
  row.Stretch();
  w.root = row.Owner();
  w.label = AddSideLabel(row.Owner(), std::move(label), 220);

  UiRect& area = AddBox(row.Owner(), "Track Area");
  // Left 250 is the 220 wide label plus 30; right 110 is the 90 wide value plus 20. Change these
  // together with the widths of the label and the value box.
  area.Stretch(250, 0, 110, 0);
  // The whole row height takes the finger; the drawn track is thinner.
  Image& hit = area.Owner().AddComponent<Image>();
  // This image is there to be hit, so unlike the shapes below it doesn't turn raycastTarget off.
  hit.color = Color(0);
  Image& track = AddShape(area.Owner(), "Track", Rgb(0xffffff, 0.16f), 10);
  track.Rect().anchorMin = {0, 0.5f};
  track.Rect().anchorMax = {1, 0.5f};
  track.Rect().sizeDelta = {0, 20};
  Image& fill = AddShape(track.Owner(), "Fill", palette::kAccent, 10);
  UiRect& handleBox = AddBox(track.Owner(), "Handle");
  handleBox.sizeDelta = {56, 56};
  Image& knob = handleBox.Owner().AddComponent<Image>();
  knob.color = palette::kText;
  knob.cornerRadius = 28;
  knob.outlineWidth = 5;
  knob.outlineColor = palette::kAccent;
  knob.raycastTarget = false;

  // The slider sits on the area that holds the hit image, not on the thin track.
  Slider& slider = area.Owner().AddComponent<Slider>();
  slider.minValue = min;
  slider.maxValue = max;
  // Set silently and before a listener is added; the first text comes from the direct call to show
  // below.
  slider.SetValueWithoutNotify(value);
  slider.fillRect = fill.Rect();
  slider.handleRect = handleBox;
  slider.pressedScale = 1;  // the knob shows the drag; the track stays put
  w.slider = slider;
  // With no size added, the fill's rect is exactly the span of its anchors.
  fill.Rect().sizeDelta = {0, 0};

  UiRect& valueBox = AddBox(row.Owner(), "Value");
  valueBox.anchorMin = {1, 0};
  valueBox.anchorMax = {1, 1};
  valueBox.pivot = {1, 0.5f};
  valueBox.sizeDelta = {90, 0};
  Text& shown = valueBox.Owner().AddComponent<Text>();
  shown.fontSize = 36;
  shown.font = FontStyle::Bold;
  shown.align = TextAlign::Right;
  shown.color = palette::kAccentGlow;
  shown.bestFit = true;
  shown.wrap = false;
  w.value = shown;
  // The listener outlives this call, so it captures Refs by value and not the local references.
  const Ref<Text> valueRef = shown;
  const Ref<Slider> sliderRef = slider;
  // Ignores the value passed in and reads the slider's normalized value, so the text is a
  // percentage whatever the range: 3 on a range of 2 to 6 shows 25.
  auto show = [valueRef, sliderRef](float) {
    valueRef->text = std::to_string(static_cast<int>(std::round(sliderRef->NormalizedValue() * 100)));
  };
  show(value);
  slider.onValueChanged.AddListener(show, "slider value");
  return w;
}

ToggleWidget AddToggle(Object& parent, std::string label, bool on, Icon icon) {
  ToggleWidget w;
  UiRect& row = AddBox(parent, label + " Toggle");
  row.Stretch();
  w.root = row.Owner();
  // The whole row takes the finger.
  Image& hit = row.Owner().AddComponent<Image>();
  hit.color = Color(0);
  float textLeft = 0;
  if (icon != Icon::None) {
    UiRect& iconBox = AddBox(row.Owner(), "Icon");
    iconBox.Anchor({0, 0.5f}, {0, 0}, {60, 60});
    IconImage& glyph = iconBox.Owner().AddComponent<IconImage>();
    glyph.icon = icon;
    glyph.color = palette::kAccentGlow;
    // The icon's 60 units plus a gap of 20.
    textLeft = 80;
  }
  Text& caption = AddSideLabel(row.Owner(), std::move(label), 400);
  // The caption moves right but keeps its width of 400, so beside an icon it ends at 480.
  caption.Rect().anchoredPosition = {textLeft, 0};
  w.label = caption;

  UiRect& switchBox = AddBox(row.Owner(), "Switch");
  switchBox.Anchor({1, 0.5f}, {0, 0}, {128, 68});
  Image& offTrack = switchBox.Owner().AddComponent<Image>();
  offTrack.color = palette::kTrack;
  offTrack.cornerRadius = 34;
  offTrack.outlineWidth = 3;
  offTrack.outlineColor = Rgb(0xffffff, 0.2f);
  offTrack.raycastTarget = false;

  UiRect& offKnob = AddBox(switchBox.Owner(), "Off");
  // A 52 unit knob in a 68 unit switch leaves 8 above and below, and the offset of 8 gives the
  // same gap at the side.
  offKnob.Anchor({0, 0.5f}, {8, 0}, {52, 52});
  Image& offDisc = offKnob.Owner().AddComponent<Image>();
  offDisc.color = palette::kTextMuted;
  offDisc.cornerRadius = 26;
  offDisc.raycastTarget = false;

  // Covers the whole switch with the accent track and holds its own knob, so the two show and hide
  // as one.
  UiRect& onBox = AddBox(switchBox.Owner(), "On");
  onBox.Stretch();
  Image& onTrack = onBox.Owner().AddComponent<Image>();
  onTrack.color = palette::kAccent;
  onTrack.cornerRadius = 34;
  onTrack.raycastTarget = false;
  UiRect& onKnob = AddBox(onBox.Owner(), "Knob");
  onKnob.Anchor({1, 0.5f}, {-8, 0}, {52, 52});
  Image& onDisc = onKnob.Owner().AddComponent<Image>();
  onDisc.color = palette::kText;
  onDisc.cornerRadius = 26;
  onDisc.raycastTarget = false;

  Toggle& toggle = row.Owner().AddComponent<Toggle>();
  // The dark track belongs to neither graphic, so it stays in both states.
  toggle.onGraphic = onBox.Owner();
  toggle.offGraphic = offKnob.Owner();
  toggle.pressedScale = 1;
  // Set after both graphics are linked, so that the starting state can show on them.
  toggle.SetIsOnWithoutNotify(on);
  w.toggle = toggle;
  return w;
}

TextFieldWidget AddTextField(Object& parent, std::string placeholder, size_t characterLimit) {
  TextFieldWidget w;
  UiRect& box = AddBox(parent, "Text Field");
  box.Stretch();
  w.root = box.Owner();
  Image& face = box.Owner().AddComponent<Image>();
  face.color = palette::kTrack;
  face.cornerRadius = 24;
  face.outlineWidth = 3;
  face.outlineColor = palette::kAccentDeep;

  // Both texts share these insets and sizes, so the typed text starts where the placeholder stood.
  auto addText = [&](const char* name, Color color) -> Text& {
    UiRect& textBox = AddBox(box.Owner(), name);
    textBox.Stretch(30, 8, 30, 8);
    Text& t = textBox.Owner().AddComponent<Text>();
    t.fontSize = 44;
    t.align = TextAlign::Left;
    t.wrap = false;
    t.bestFit = true;
    t.minSize = 22;
    t.color = color;
    return t;
  };
  Text& hint = addText("Placeholder", palette::kTextMuted);
  hint.text = std::move(placeholder);
  Text& typed = addText("Text", palette::kText);
  typed.font = FontStyle::Bold;

  TextField& field = box.Owner().AddComponent<TextField>();
  field.textView = typed;
  field.placeholder = hint;
  field.characterLimit = characterLimit;
  field.pressedScale = 1;
  w.field = field;
  return w;
}

}  // namespace ember
