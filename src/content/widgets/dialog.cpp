/*
 * Builds a centred panel over a dimmed screen and grows it as rows are added. AddDialog lays out
 * the fixed parts and an empty body; AddRow then places each row under the last and refits the
 * panel, and AddButton goes through AddRow. Offsets run downward from the top. The running height
 * and row count live in the Dialog value itself, so add rows through one Dialog and not through an
 * older copy.
 */
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/core/world.h"
#include "engine/ui/pointer_release.h"

namespace ember {
namespace {

constexpr float kPanelWidth = 760;
constexpr float kPadding = 44;
constexpr float kTitleHeight = 96;
constexpr float kGap = 26;

// One button row of 132 gives 44 + 96 + 26 + 132 + 44 = 342.
void FitPanel(Dialog& d) {
  const float height = kPadding + kTitleHeight + kGap + d.used + kPadding;
  d.panel->GetComponent<UiRect>()->sizeDelta = {kPanelWidth, height};
}

}  // namespace

Dialog AddDialog(Canvas& canvas, std::string title) {
  Dialog d;
  UiRect& root = AddBox(canvas.Owner(), title + " Dialog");
  root.Stretch();
  // The dimmed screen behind takes the touches meant for the world.
  Image& backdrop = root.Owner().AddComponent<Image>();
  backdrop.color = palette::kBackdrop;
  root.Owner().AddComponent<PointerRelease>();
  d.root = root.Owner();

  UiRect& panel = AddBox(root.Owner(), "Panel");
  // The height of 400 is provisional: FitPanel sets it to 210 below, while there are no rows.
  panel.Anchor({0.5f, 0.5f}, {0, 0}, {kPanelWidth, 400});
  d.panel = panel.Owner();
  UiRect& shadowBox = AddBox(panel.Owner(), "Shadow");
  // Negative insets let the shadow reach 6 units past the sides and 22 below the panel.
  shadowBox.Stretch(-6, 4, -6, -22);
  Image& shadow = shadowBox.Owner().AddComponent<Image>();
  shadow.color = palette::kShadow;
  shadow.cornerRadius = 48;
  shadow.softness = 28;
  shadow.raycastTarget = false;
  UiRect& faceBox = AddBox(panel.Owner(), "Face");
  faceBox.Stretch();
  AddPanelFace(faceBox.Owner());

  UiRect& titleBox = AddBox(panel.Owner(), "Title");
  titleBox.anchorMin = {0, 0};
  titleBox.anchorMax = {1, 0};
  titleBox.pivot = {0.5f, 0};
  titleBox.anchoredPosition = {0, kPadding};
  titleBox.sizeDelta = {-2 * kPadding, kTitleHeight};
  Text& titleText = titleBox.Owner().AddComponent<Text>();
  titleText.text = std::move(title);
  titleText.font = FontStyle::Bold;
  titleText.fontSize = 72;
  titleText.bestFit = true;
  titleText.minSize = 30;
  titleText.wrap = false;
  titleText.color = palette::kAccentGlow;
  d.title = titleText;

  UiRect& rule = AddBox(panel.Owner(), "Rule");
  rule.anchorMin = rule.anchorMax = {0.5f, 0};
  rule.pivot = {0.5f, 0.5f};
  // Half the gap puts the line midway between title and body, at 153.
  rule.anchoredPosition = {0, kPadding + kTitleHeight + kGap * 0.5f};
  rule.sizeDelta = {kPanelWidth * 0.42f, 4};
  Image& line = rule.Owner().AddComponent<Image>();
  line.color = Color(glm::vec3(palette::kAccent), 0.7f);
  line.cornerRadius = 2;
  line.raycastTarget = false;

  UiRect& body = AddBox(panel.Owner(), "Body");
  // These insets are the same sums FitPanel adds, which leaves the body exactly `used` high.
  body.Stretch(kPadding, kPadding + kTitleHeight + kGap, kPadding, kPadding);
  d.body = body.Owner();
  FitPanel(d);
  return d;
}

Object& Dialog::AddRow(std::string name, float height) {
  UiRect& row = AddBox(*body, std::move(name));
  // The gap goes between rows only: after a row of 132, one of 90 starts at 158 and `used` becomes
  // 248.
  const float top = used + (rows > 0 ? kGap : 0);
  row.anchorMin = {0, 0};
  row.anchorMax = {1, 0};
  row.pivot = {0.5f, 0};
  row.anchoredPosition = {0, top};
  row.sizeDelta = {0, height};
  used = top + height;
  ++rows;
  FitPanel(*this);
  return row.Owner();
}

ButtonWidget Dialog::AddButton(std::string label, Icon icon, std::function<void()> action, Key key) {
  Object& row = AddRow(label + " Row", kButtonHeight);
  // AddRow has already counted this row, so the first row's button is primary; after a slider row,
  // buttons are secondary. The ember:: is needed because the member's name hides the free
  // function.
  ButtonWidget w = ember::AddButton(row, std::move(label), icon, std::move(action), key,
                                    rows == 1 ? ButtonLook::Primary : ButtonLook::Secondary);
  w.root->GetComponent<UiRect>()->Stretch();
  return w;
}

}  // namespace ember
