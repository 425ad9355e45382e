#include "content/hud/hud.h"
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"

namespace ember::hud {
namespace {

/// A canvas of its own over the game with one notice; the facade removes it.
void BuildDialog(Object& root, Icon icon, const char* text) {
  AddScreenCanvas(root, 20);
  root.GetComponent<Canvas>()->blocksRaycasts = false;  // the game goes on under it
  UiRect& box = AddBox(root, "Notice").Anchor({0.5f, 1}, {0, -110}, {620, 130});
  Image& face = box.Owner().AddComponent<Image>();
  face.color = palette::kPanel;
  face.cornerRadius = 40;
  face.outlineWidth = 3;
  face.outlineColor = palette::kAccent;
  face.raycastTarget = false;
  UiRect& glyphBox = AddBox(box.Owner(), "Icon").Anchor({0, 0.5f}, {34, 0}, {72, 72});
  IconImage& glyph = glyphBox.Owner().AddComponent<IconImage>();
  glyph.icon = icon;
  glyph.color = palette::kAccentGlow;
  UiRect& textBox = AddBox(box.Owner(), "Text").Stretch(130, 14, 36, 14);
  Text& label = AddLabel(textBox.Owner(), text, 38, FontStyle::Bold, palette::kText);
  label.bestFit = true;
  label.minSize = 22;
}

}  // namespace

void RegisterAdDialogs(World& world) {
  world.templates.Add(kNoAdDialog, [](Object& root) {
    BuildDialog(root, Icon::Video, "No video is ready right now. Try again soon.");
  });
  world.templates.Add(kNoNetworkDialog, [](Object& root) {
    BuildDialog(root, Icon::Alert, "No connection. Check the network and try again.");
  });
}

}  // namespace ember::hud
