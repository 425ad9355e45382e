/*
 * Puts the case's buttons, interaction label and task list on the player's canvas and wires them
 * to the hub, the level and the first-person kit. A press runs a small handler that calls into one
 * of these. The bag and drop buttons are shown and hidden by a component that looks at the hand
 * each frame; the other parts are handed to the hub or the level as references, for them to
 * switch. The build needs the canvases, the player's rig and the level's print totals to be ready.
 */
#include "content/crimescene/case_hud.h"

#include <fmt/format.h>

#include "content/hud/inventory_panel.h"
#include "content/player/player_rig.h"
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/interaction_rules.h"
#include "game/gameplay/player_ui.h"
#include "game/levelmodes/crime_scene_level.h"
#include "kits/firstperson/hand.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/firstperson/inventory.h"
#include "kits/firstperson/inventory_item.h"
#include "kits/firstperson/inventory_screen.h"

namespace ember::crimescene {
namespace {

/// Shows the bag button while there is something to put in the bag: the
/// evidence aimed at with an empty hand, or what the hand holds; and the drop
/// button while the hand holds something.
class HandButtons : public Component {
 public:
  Ref<kits::InteractionManager> kit;
  Ref<Object> bag, drop;
  void Update() override {
    if (!kit) return;
    const kits::Hand* hand = kit->hand.Get();
    // A thing being examined does not count as held, so both buttons stay away during a close
    // look.
    const bool holding = hand && hand->Holding() && !hand->Examining();
    bool aimedItem = false;
    // Evidence already in the bag is not offered again. With no inventory at all, anything that
    // can be stored counts as not yet bagged.
    if (kits::Interactable* current = kit->Current())
      if (auto* item = current->GetComponent<kits::InventoryItem>())
        aimedItem = item->canBeStored && !(kit->inventory && kit->inventory->Contains(*item));
    const bool free = kit->state == kits::InteractionManager::State::Free;
    // An empty hand aimed at loose evidence shows the bag button only; a full hand shows both.
    // Outside the kit's free state both are hidden.
    Show(bag, free && (holding || aimedItem));
    Show(drop, free && holding);
  }

 private:
  // Sets the state only when it differs, since this runs every frame, and skips a button that is
  // not there.
  static void Show(const Ref<Object>& o, bool on) {
    if (o && o->ActiveSelf() != on) o->SetActive(on);
  }
};

// The button starts hidden; a caller that wants it visible from the start has to switch it on.
ButtonWidget Round(Object& hud, const char* name, Icon icon, std::function<void()> action, Key key, glm::vec2 anchor,
                   glm::vec2 at, float size) {
  ButtonWidget b = AddIconButton(hud, icon, std::move(action), key);
  b.root->SetName(name);
  b.root->GetComponent<UiRect>()->Anchor(anchor, at, {size, size});
  b.root->SetActive(false);
  return b;
}

/// A line of the task list: its words, the count so far and the count needed.
Object& TaskLine(Object& list, const char* name, const char* words, int needed, float y, Ref<Text>& counter) {
  // The pivot is moved to the top left corner after anchoring, and the position is then given
  // again, so that {26, y} means that corner.
  UiRect& line = AddBox(list, name).Anchor({0, 0}, {0, y}, {380, 48});
  line.pivot = {0, 0};
  line.anchoredPosition = {26, y};
  Text& label = AddLabel(line.Owner(), words, 32, FontStyle::Medium, palette::kText);
  label.align = TextAlign::Left;
  // Keeps 130 units free for the numbers: the boxes of the count and of the total together take up
  // the last 125.
  label.Owner().GetComponent<UiRect>()->Stretch(0, 0, 130, 0);
  UiRect& count = AddBox(line.Owner(), "Count").Anchor({1, 0.5f}, {-95, 0}, {60, 48});
  // Handed out through the parameter, so that the level can rewrite the count. The needed number
  // is written once and does not follow later changes.
  counter = AddLabel(count.Owner(), "0", 34, FontStyle::Bold, palette::kAccentGlow);
  UiRect& of = AddBox(line.Owner(), "Needed").Anchor({1, 0.5f}, {-35, 0}, {70, 48});
  AddLabel(of.Owner(), fmt::format("/ {}", needed), 34, FontStyle::Bold, palette::kText);
  return line.Owner();
}

}  // namespace

void BuildCaseHud(World& world, GameManager& hub, Level& level, const player::PlayerRig& rig) {
  Object* found = world.Find("PlayerUiCanvas");
  if (!found) throw ResourceError("the case's HUD needs the player's canvas 'PlayerUiCanvas'");
  Object& hud = *found;
  // The handlers run long after this function has returned, so they capture copies of these
  // references and not the parameters.
  Ref<GameManager> self = hub;
  Ref<kits::InteractionManager> kit = rig.interaction;
  Ref<kits::Hand> hand = rig.hand;
  Ref<Level> case_ = level;

  // Taking and putting back share one spot, 470 from the right and 170 from the bottom, so
  // whatever shows one of them has to hide the other.
  ButtonWidget use = Round(
      hud, "InteractButton", Icon::Hand, [kit] { kit->Interact(); }, Key::None, {1, 1}, {-470, -170}, 150);
  hub.InteractButton = use.root;
  ButtonWidget back = Round(
      hud, "PutBackBtn", Icon::Check, [self] { self->PutbackObj(); }, Key::F, {1, 1}, {-470, -170}, 150);
  hub.PutBackBtn = back.root;
  // The rules component may be absent from the rig; the handler then does nothing.
  Ref<InteractionRules> rules = rig.root->GetComponent<InteractionRules>();
  ButtonWidget bag = Round(
      hud, "PutInInventoryButton", Icon::Backpack,
      [rules] {
        if (rules) rules->PutInInventoryClick();
      },
      Key::B, {1, 1}, {-470, -350}, 150);
  hub.PutInInventoryButton = bag.root;
  ButtonWidget drop = Round(
      hud, "DropBtn", Icon::ArrowDown,
      [hand] {
        if (hand) hand->Drop();
      },
      Key::G, {1, 1}, {-650, -170}, 130);
  auto& buttons = hud.AddComponent<HandButtons>();
  buttons.kit = kit;
  buttons.bag = bag.root;
  buttons.drop = drop.root;

  // The bag: the evidence carried, taken out again into the hand.
  Object& panels = *world.Find("PanelsCanvas");
  kits::InventoryScreen& screen = hud::BuildInventoryPanel(*panels.GetComponent<Canvas>(), *rig.inventory, *kit);
  Ref<kits::InventoryScreen> open = screen;
  ButtonWidget bagBtn = Round(
      hud, "InventoryButton", Icon::Bag, [open] { open->Toggle(); }, Key::Tab, {1, 0}, {-280, 165}, 120);
  // Unlike the other round buttons, the bag can be opened from the start.
  bagBtn.root->SetActive(true);
  hub.InventoryButton = bagBtn.root;

  // The call, once the one who did it is known.
  ButtonWidget call = AddButton(
      hud, "Call the police", Icon::Alert,
      [self, case_] {
        // The call comes first, so that the check of the objective already sees it made.
        self->CallThePolice();
        if (case_) case_->ObjectiveCheck();
      },
      Key::C);
  call.root->SetName("CallBtn");
  call.root->GetComponent<UiRect>()->Anchor({0.5f, 1}, {0, -230}, {560, kButtonHeight});
  call.root->SetActive(false);
  hub.CallButton = call.root;

  // The interaction label in the middle, under the aiming dot.
  UiRect& box = AddBox(hud, "InteractionLabel").Anchor({0.5f, 0.5f}, {0, 110}, {1100, 60});
  Text& label = AddLabel(box.Owner(), "", 40, FontStyle::Bold, palette::kText);
  // A scale of zero keeps the label out of sight while its object stays active.
  box.Owner().transform.SetLocalScale(glm::vec3(0));
  auto& ui = hud.AddComponent<PlayerUi>();
  ui.IntereactionLable = label;
  hub.Pu = ui;

  // The task list under the objective panel, above where the stick rests; a
  // touch on it still reaches the stick.
  UiRect& list = AddBox(hud, "TaskList").Anchor({0, 0}, {36, 468}, {430, 165});
  list.pivot = {0, 0};
  list.anchoredPosition = {36, 468};
  Image& face = AddPanelFace(list.Owner(), 28);
  face.raycastTarget = false;
  UiRect& heading = AddBox(list.Owner(), "Heading").Anchor({0, 0}, {26, 10}, {380, 40});
  heading.pivot = {0, 0};
  heading.anchoredPosition = {26, 10};
  Text& title = AddLabel(heading.Owner(), "TASKS", 28, FontStyle::Bold, palette::kAccentGlow);
  title.align = TextAlign::Left;
  // Each call also fills the level's counter. The rows are 50 apart and 48 high, so the second
  // ends at 154, within the panel's 165.
  level.CompleteHandtxt =
      TaskLine(list.Owner(), "HandLine", "Hand prints", level.TotalHandCount, 56, level.HandCounter);
  level.CompleteFoottxt =
      TaskLine(list.Owner(), "FootLine", "Foot prints", level.TotalFootCount, 106, level.FootCounter);
  list.Owner().SetActive(false);
  level.TaskList = list.Owner();
}

}  // namespace ember::crimescene
