#include "sdk/local/store_dialog.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_release.h"
#include "engine/ui/ui_rect.h"

namespace ember::sdk {
namespace {

// The store's own look: plainer and cooler than the game's, as a system sheet is.
const Color kBackdrop = Rgb(0x05060a, 0.62f);
const Color kSheet = Rgb(0x1d2129, 0.97f);
const Color kSheetEdge = Rgb(0x3a414e);
const Color kText = Rgb(0xf2f4f8);
const Color kMuted = Rgb(0xa3abb8);
const Color kBuy = Rgb(0x3b82f6);
const Color kCancel = Rgb(0x2c323d);
const Color kNote = Rgb(0x262b35);

constexpr glm::vec2 kSheetSize{860, 560};
constexpr float kPadding = 48;
constexpr float kButtonHeight = 120;  // more than a tenth of the reference height

UiRect& AddBox(Object& parent, std::string name) {
  Object& o = parent.GetWorld().CreateObject(std::move(name), &parent);
  return o.AddComponent<UiRect>();
}

Text& AddLabel(Object& parent, std::string name, std::string text, float size, FontStyle font, Color color) {
  Text& label = AddBox(parent, std::move(name)).Owner().AddComponent<Text>();
  label.text = std::move(text);
  label.fontSize = size;
  label.font = font;
  label.color = color;
  label.bestFit = true;
  label.minSize = size * 0.5f;
  label.wrap = false;
  return label;
}

/// A line of the sheet: its box runs across the sheet at `top` units from its top.
Text& AddLine(Object& sheet, std::string name, std::string text, float top, float height, float size, FontStyle font,
              Color color) {
  Text& label = AddLabel(sheet, std::move(name), std::move(text), size, font, color);
  UiRect& box = label.Rect();
  box.anchorMin = {0, 0};
  box.anchorMax = {1, 0};
  box.pivot = {0.5f, 0};
  box.anchoredPosition = {0, top};
  box.sizeDelta = {-2 * kPadding, height};
  return label;
}

Button& AddSheetButton(Object& sheet, std::string label, Color face, float pivotX, Key key) {
  UiRect& box = AddBox(sheet, label + " Button");
  box.anchorMin = box.anchorMax = {pivotX, 1};
  box.pivot = {pivotX, 1};
  box.anchoredPosition = {pivotX < 0.5f ? kPadding : -kPadding, -kPadding};
  box.sizeDelta = {(kSheetSize.x - 3 * kPadding) / 2, kButtonHeight};
  Image& image = box.Owner().AddComponent<Image>();
  image.color = face;
  image.cornerRadius = kButtonHeight / 2;
  Button& button = box.Owner().AddComponent<Button>();
  button.key = key;
  Text& text = AddLabel(box.Owner(), "Label", std::move(label), 46, FontStyle::Bold, kText);
  text.Rect().Stretch(24, 0, 24, 0);
  return button;
}

}  // namespace

void StoreDialog::Answer(bool bought) {
  if (answered_) return;
  answered_ = true;
  onAnswer.Invoke(bought);
  GetWorld().Destroy(Owner());
}

void StoreDialog::OnDestroy() {
  if (!answered_) {
    answered_ = true;
    onAnswer.Invoke(false);
  }
}

StoreDialog& OpenStoreDialog(World& world, const Product& product) {
  world.BeginBuild();
  Object& root = world.CreateObject("Store Dialog");
  world.DontDestroyOnLoad(root);
  AddScreenCanvas(root, StoreDialog::kSortOrder);
  // The dimmed screen takes every touch meant for the game under it.
  Image& backdrop = root.AddComponent<Image>();
  backdrop.color = kBackdrop;
  root.AddComponent<PointerRelease>();
  StoreDialog& dialog = root.AddComponent<StoreDialog>();

  UiRect& sheetBox = AddBox(root, "Sheet");
  sheetBox.Anchor({0.5f, 0.5f}, {0, 0}, kSheetSize);
  Image& sheet = sheetBox.Owner().AddComponent<Image>();
  sheet.color = kSheet;
  sheet.cornerRadius = 36;
  sheet.outlineWidth = 2;
  sheet.outlineColor = kSheetEdge;
  Object& s = sheetBox.Owner();

  AddLine(s, "Heading", "Confirm purchase", kPadding, 44, 34, FontStyle::Medium, kMuted);
  Text& title = AddLine(s, "Product", product.title.empty() ? product.id : product.title, kPadding + 56, 80, 62,
                        FontStyle::Bold, kText);
  Text& price = AddLine(s, "Price", product.priceText, kPadding + 146, 60, 48, FontStyle::Medium, kBuy);

  UiRect& noteBox = AddBox(s, "Note");
  noteBox.anchorMin = {0, 0};
  noteBox.anchorMax = {1, 0};
  noteBox.pivot = {0.5f, 0};
  noteBox.anchoredPosition = {0, kPadding + 228};
  noteBox.sizeDelta = {-2 * kPadding, 68};
  Image& note = noteBox.Owner().AddComponent<Image>();
  note.color = kNote;
  note.cornerRadius = 18;
  note.raycastTarget = false;
  Text& noteText =
      AddLabel(noteBox.Owner(), "Text", "Test store: no money is charged.", 34, FontStyle::Regular, kMuted);
  noteText.Rect().Stretch(20, 0, 20, 0);

  dialog.cancel = AddSheetButton(s, "Cancel", kCancel, 0, Key::Escape);
  dialog.buy = AddSheetButton(s, "Buy", kBuy, 1, Key::Enter);
  dialog.title = title;
  dialog.price = price;
  Ref<StoreDialog> self = dialog;
  dialog.buy->onClick.AddListener([self] { self->Answer(true); }, "store dialog");
  dialog.cancel->onClick.AddListener([self] { self->Answer(false); }, "store dialog");
  world.EndBuild();
  return dialog;
}

}  // namespace ember::sdk
