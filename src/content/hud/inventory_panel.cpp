/*
 * Builds the inventory panel as a tree of UI objects under the canvas and wires an InventoryScreen
 * to it. The screen sits on the full-canvas root and receives the inventory, the interaction
 * manager, the slot widgets and the empty note. Slot names start blank and no picture is set here.
 * The finished tree is left inactive.
 */
#include "content/hud/inventory_panel.h"

#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/ui/pointer_release.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/firstperson/inventory.h"
#include "kits/firstperson/inventory_screen.h"

namespace ember::hud {
namespace {
constexpr int kColumns = 4, kRows = 2;
constexpr float kCell = 200, kPitch = 224, kNameHigh = 48;
// Comes to 972 by 722: four pitches of 224 plus 76 across, and two rows of 274 plus 150 and 24
// down.
constexpr glm::vec2 kPanelSize{kColumns * kPitch + 76, 150 + kRows*(kCell + kNameHigh + 26) + 24};
}  // namespace

kits::InventoryScreen& BuildInventoryPanel(Canvas& canvas, kits::Inventory& inventory,
                                           kits::InteractionManager& manager) {
  UiRect& root = AddBox(canvas.Owner(), "InventoryPanel").Stretch();
  Image& backdrop = root.Owner().AddComponent<Image>();
  backdrop.color = palette::kBackdrop;
  root.Owner().AddComponent<PointerRelease>();
  auto& screen = root.Owner().AddComponent<kits::InventoryScreen>();
  screen.inventory = inventory;
  screen.manager = manager;
  screen.panel = root.Owner();
  // The close callback outlives this function, so it captures this handle by value.
  Ref<kits::InventoryScreen> self = screen;

  UiRect& panel = AddBox(root.Owner(), "Panel").Anchor({0.5f, 0.5f}, {0, 0}, kPanelSize);
  AddPanelFace(panel.Owner());
  Object& p = panel.Owner();

  UiRect& titleBox = AddBox(p, "Title").Anchor({0, 0}, {50, 30}, {600, 84});
  Text& title = AddLabel(titleBox.Owner(), "Inventory", 66, FontStyle::Bold, palette::kAccentGlow);
  title.align = TextAlign::Left;
  ButtonWidget close = AddIconButton(
      p, Icon::Close, [self] { self->Close(); }, Key::Escape);
  close.root->GetComponent<UiRect>()->Anchor({1, 0}, {16, -16}, {112, 112});

  // Slots run row by row: i = 5 gives row 1, column 1, at (262, 414). Pushing in this order keeps
  // a slot's index in the screen equal to i.
  for (int i = 0; i < kColumns * kRows; ++i) {
    const int row = i / kColumns, column = i % kColumns;
    const glm::vec2 at{38 + static_cast<float>(column) * kPitch,
                       140 + static_cast<float>(row) * (kCell + kNameHigh + 26)};
    UiRect& cell = AddBox(p, "Slot " + std::to_string(i)).Anchor({0, 0}, at, {kCell, kCell + kNameHigh});
    UiRect& backBox = AddBox(cell.Owner(), "Back").Anchor({0.5f, 0}, {0, 0}, {kCell, kCell});
    AddPanelFace(backBox.Owner(), 32, palette::kSecondary);
    Button& button = backBox.Owner().AddComponent<Button>();
    UiRect& iconBox = AddBox(backBox.Owner(), "Icon").Stretch(14, 14, 14, 14);
    Image& icon = iconBox.Owner().AddComponent<Image>();
    // The picture lies over the button's face, so pointer hits must pass through it.
    icon.raycastTarget = false;
    icon.cornerRadius = 22;
    UiRect& nameBox = AddBox(cell.Owner(), "Name").Anchor({0.5f, 1}, {0, 0}, {kCell + 12, kNameHigh});
    Text& name = AddLabel(nameBox.Owner(), "", 34, FontStyle::Medium, palette::kText);
    name.bestFit = true;
    name.wrap = false;
    screen.slots.push_back({button, icon, name});
  }
  // Uses the same product as the loop, so the limit matches the eight slots built.
  inventory.capacity = kColumns * kRows;

  UiRect& noteBox = AddBox(p, "Empty").Anchor({0.5f, 1}, {0, -28}, {kPanelSize.x - 120, 60});
  AddLabel(noteBox.Owner(), "Nothing here yet: take something in hand and put it away.", 36, FontStyle::Medium,
           palette::kTextMuted);
  screen.emptyNote = noteBox.Owner();
  root.Owner().SetActive(false);
  return screen;
}

}  // namespace ember::hud
