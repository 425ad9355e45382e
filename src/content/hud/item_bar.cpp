#include "content/hud/hud_parts.h"
#include "content/widgets/palette.h"
#include "engine/core/registry.h"
#include "game/gameplay/game_manager.h"

namespace ember::hud {
namespace {

/// The count of what a button carries, on a small pill over its top-left edge.
Ref<Text> AddCountBadge(Object& button) {
  UiRect& badge = AddBox(button, "Count").Anchor({0, 0}, {-10, -6}, {66, 44});
  Image& pill = badge.Owner().AddComponent<Image>();
  pill.color = palette::kAccentDeep;
  pill.cornerRadius = 22;
  pill.outlineWidth = 2;
  pill.outlineColor = palette::kText;
  pill.raycastTarget = false;
  return AddLabel(badge.Owner(), "0", 30, FontStyle::Bold, palette::kText);
}

}  // namespace

void BuildItemBar(Object& hud, GameManager& hub) {
  if (!hub.ItemsList) throw ResourceError("the bag's buttons join the rig's item bar 'ItemsList'");
  Ref<GameManager> self = hub;
  // Counts on the rig's log, bag and meat buttons.
  if (hub.LogToggleBtn) hub.LogCounter = AddCountBadge(*hub.LogToggleBtn);
  if (hub.BagEquipBtn) hub.ItemsInBagCounter = AddCountBadge(*hub.BagEquipBtn);
  if (hub.FleshToggleBtn) hub.FleshCounter = AddCountBadge(*hub.FleshToggleBtn);
  // Dropping a metal piece and feeding the fire sit by the attack button, shown when they can be used.
  ButtonWidget drop = AddIconButton(
      hud, Icon::ArrowDown, [self] { self->DropItem(); }, Key::G);
  drop.root->GetComponent<UiRect>()->Anchor({1, 1}, {-480, -400}, {120, 120});
  drop.root->SetName("DropItemButton");
  drop.root->SetActive(false);
  hub.DropItemButton = drop.root;
  ButtonWidget fire = AddIconButton(
      hud, Icon::Fire, [self] { self->PutlogInFire(); }, Key::T);
  fire.root->GetComponent<UiRect>()->Anchor({1, 1}, {-330, -400}, {120, 120});
  fire.root->SetName("PutInFireBtn");
  fire.root->SetActive(false);
  hub.PutInFireBtn = fire.root;
}

}  // namespace ember::hud
