// The rig's part of the game HUD: the attack button, the item bar, the axe and
// gun slot panels, the bullet counter and the interaction label; and the gun table.
#include <fmt/format.h>

#include "content/player/hand_models.h"
#include "content/player/item_bar.h"
#include "content/player/player_rig.h"
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/audio/audio_clip.h"
#include "game/gameplay/disable_timer.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_ui.h"
#include "game/gameplay/shooting.h"
#include "kits/firstperson/interaction_manager.h"

namespace ember::player {
namespace {

using Hub = Ref<GameManager>;

const char* const kAxeNames[kAxeCount] = {"Hatchet", "Crafted Axe", "Fire Axe", "War Axe"};
const char* const kGunNames[kGunCount] = {"Pistol", "Shotgun", "Double Barrel", "AK47", "Scoped Rifle"};

/// Ammunition at a fresh start and per refill or craft, gun by gun.
struct GunRow {
  int basic, perPurchase;
};
const GunRow kGunRows[kGunCount] = {{12, 12}, {8, 8}, {6, 6}, {30, 30}, {30, 30}};

void SetGunTable(GameManager& hub) {
  hub.Gunstats.clear();
  for (int i = 0; i < kGunCount; ++i) {
    GunStats row;
    row.BasicAmmo = kGunRows[i].basic;
    row.AmmowOnPurchase = kGunRows[i].perPurchase;
    row.AmmoPreff = fmt::format("Gun{}Ammo", i);
    row.AmmoAd_Count = fmt::format("Gun{}AmmoAdCount", i);
    row.TotalAmmoRewardedAds = 1;
    hub.Gunstats.push_back(row);
  }
}

ButtonWidget HudButton(Object& parent, Icon icon, std::function<void()> action, Key key, float size = kButtonHeight) {
  ButtonWidget b = AddIconButton(parent, icon, std::move(action), key);
  b.root->GetComponent<UiRect>()->sizeDelta = {size, size};
  return b;
}

void BuildAttack(Object& hud, GameManager& hub) {
  Hub self = hub;
  ButtonWidget attack = HudButton(
      hud, Icon::Sword, [self] { self->AttackButtonClick(); }, Key::MouseLeft, 190);
  attack.root->GetComponent<UiRect>()->Anchor({1, 1}, {-125, -300}, {190, 190});
  attack.root->AddComponent<DisableTimer>();
  // Held, the AK47 keeps firing.
  auto& hold = attack.root->AddComponent<Shooting>();
  Ref<Shooting> held = hold;
  attack.button->onPress.AddListener([held] { held->OnPointerDown(); });
  attack.button->onRelease.AddListener([held] { held->OnPointerUp(); });
  attack.root->SetActive(false);
  hub.AttackButton = attack.root;

  // Beside it, what the item in hand offers: another axe or gun, the torch's switch.
  struct Side {
    Icon icon;
    void (GameManager::*action)();
    Key key;
    Ref<Object> GameManager::*field;
  };
  const Side sides[] = {{Icon::Refresh, &GameManager::ToggleAxeInventory, Key::Q, &GameManager::AxeChangeBtn},
                        {Icon::Refresh, &GameManager::ToggleGunInventory, Key::Q, &GameManager::GunChangeBtn},
                        {Icon::Flashlight, &GameManager::TurnOnLight, Key::F, &GameManager::LightOnOffBtn}};
  for (const Side& s : sides) {
    auto call = s.action;
    ButtonWidget b = HudButton(
        hud, s.icon, [self, call] { ((*self).*call)(); }, s.key, 120);
    b.root->GetComponent<UiRect>()->Anchor({1, 1}, {-330, -250}, {120, 120});
    b.root->SetActive(false);
    hub.*s.field = b.root;
  }
}

/// The tutorial's pointer at the axe button: its third child, shown by the hint zones.
void AddAxeHint(Object& button) {
  // Icon and cool-down ring come first; the key cap moves behind the hint.
  Object* cap = button.FindChild("KeyCap");
  UiRect& hint = AddBox(button, "AxeHint").Anchor({0.5f, 1}, {0, 70}, {300, 110});
  hint.pivot = {0.5f, 0};
  UiRect& arrow = AddBox(hint.Owner(), "Arrow").Anchor({0.5f, 0}, {0, 0}, {64, 64});
  IconImage& glyph = arrow.Owner().AddComponent<IconImage>();
  glyph.icon = Icon::ArrowUp;
  glyph.color = palette::kAccentGlow;
  UiRect& text = AddBox(hint.Owner(), "Text").Stretch(0, 60, 0, 0);
  AddLabel(text.Owner(), "Take your axe", 32, FontStyle::Bold, palette::kAccentGlow);
  hint.Owner().SetActive(false);
  if (cap) {
    cap->SetParent(nullptr, false);
    cap->SetParent(&button, false);
  }
}

void BuildItemBar(Object& hud, GameManager& hub) {
  Hub self = hub;
  // Clear of the banner above, count badges included (a long row reaches under a
  // centred banner), and of the objective panel below.
  constexpr float kItemSize = 120;
  UiRect& bar = AddBox(hud, "ItemsList").Anchor({1, 0}, {-262, 184}, {1200, kItemSize});
  bar.pivot = {1, 0.5f};
  bar.Owner().AddComponent<ItemBar>();
  hub.ItemsList = bar.Owner();
  struct Item {
    Icon icon;
    void (GameManager::*action)();
    Key key;
    Ref<Object> GameManager::*field;
    bool shown;  // at a fresh start; the hub's restore shows the others as they are owned
  };
  const Item items[] = {
      {Icon::Axe, &GameManager::EquipAxeToggle, Key::Num1, &GameManager::AxeToggleBtn, true},
      {Icon::Crosshairs, &GameManager::EquipGun, Key::Num2, &GameManager::GunEquipButton, false},
      {Icon::Tree, &GameManager::EnableLogHandToggle, Key::Num3, &GameManager::LogToggleBtn, false},
      {Icon::Bag, &GameManager::EquipBag, Key::Num4, &GameManager::BagEquipBtn, false},
      {Icon::Flashlight, &GameManager::EquipLight, Key::Num5, &GameManager::EquipLightBtn, false},
      {Icon::Meal, &GameManager::EquipFlesh, Key::Num6, &GameManager::FleshToggleBtn, false},
      {Icon::Fish, &GameManager::EquipFishingRod, Key::Num7, &GameManager::EquipFishingRoadBtn, false},
  };
  for (const Item& item : items) {
    auto call = item.action;
    ButtonWidget b = HudButton(
        bar.Owner(), item.icon, [self, call] { ((*self).*call)(); }, item.key, kItemSize);
    b.root->SetActive(item.shown);
    hub.*item.field = b.root;
  }
  AddAxeHint(*hub.AxeToggleBtn);
}

void BuildBulletCounter(Object& hud, GameManager& hub) {
  UiRect& box = AddBox(hud, "GunBulletsCounter").Anchor({1, 0}, {-262, 300}, {260, 84});
  box.pivot = {1, 0.5f};
  Image& face = box.Owner().AddComponent<Image>();
  face.color = palette::kPanel;
  face.cornerRadius = 42;
  UiRect& iconBox = AddBox(box.Owner(), "Icon").Anchor({0, 0.5f}, {52, 0}, {56, 56});
  iconBox.Owner().AddComponent<IconImage>().icon = Icon::Crosshairs;
  hub.GunRender = iconBox.Owner().AddComponent<Image>();
  hub.GunRender->color = Color(0);  // shows a gun's picture once one is set
  UiRect& count = AddBox(box.Owner(), "Count").Stretch(96, 8, 24, 8);
  Text& label = AddLabel(count.Owner(), "0", 46, FontStyle::Bold, palette::kText);
  hub.TotalBulletstext = label;
  box.Owner().SetActive(false);
  hub.GunBulletsCounter = box.Owner();
}

/// A panel of slots in a row; each slot's children 1 and 2 are its lock marks.
struct SlotPanel {
  Ref<Object> root;
  std::vector<Ref<Object>> slots;
  std::vector<Ref<Text>> counters;
};

SlotPanel BuildSlots(Object& hud, const char* name, const char* title, const char* const* names, int count,
                     const std::function<void(int)>& choose, std::function<void()> close, int firstLocked) {
  SlotPanel p;
  const float slot = 250, gap = 24;
  const float width = count * slot + (count - 1) * gap + 80;
  // Left of centre and up, clear of the buttons beside the attack button.
  UiRect& panel = AddBox(hud, name).Anchor({0.5f, 0.5f}, {-70, -10}, {width, 480});
  AddPanelFace(panel.Owner(), 36);
  p.root = panel.Owner();
  UiRect& heading = AddBox(panel.Owner(), "Title").Anchor({0.5f, 0}, {0, 60}, {width - 260, 64});
  AddLabel(heading.Owner(), title, 44, FontStyle::Bold, palette::kAccentGlow);
  ButtonWidget shut = AddIconButton(panel.Owner(), Icon::Close, std::move(close), Key::Escape);
  shut.root->GetComponent<UiRect>()->Anchor({1, 0}, {-36, 30}, {100, 100});
  for (int i = 0; i < count; ++i) {
    UiRect& box = AddBox(panel.Owner(), fmt::format("Slot{}", i));
    box.Anchor({0, 1}, {40 + slot / 2 + i * (slot + gap), -30 - 140}, {slot, 280});
    box.pivot = {0.5f, 0.5f};  // placed by its centre
    Image& back = box.Owner().AddComponent<Image>();
    back.color = palette::kSecondary;
    back.cornerRadius = 28;
    back.outlineWidth = 3;
    back.outlineColor = palette::kAccent;
    Button& button = box.Owner().AddComponent<Button>();
    button.onClick.AddListener([choose, i] { choose(i); });
    UiRect& label = AddBox(box.Owner(), "Name").Stretch(14, 190, 14, 20);
    AddLabel(label.Owner(), names[i], 34, FontStyle::Bold, palette::kText);
    // Lock marks: a dimming veil, and the lock with the views counted so far.
    UiRect& veil = AddBox(box.Owner(), "Veil").Stretch(0, 0, 0, 0);
    Image& dim = veil.Owner().AddComponent<Image>();
    dim.color = Rgb(0x000000, 0.5f);
    dim.cornerRadius = 28;
    dim.raycastTarget = false;
    UiRect& lock = AddBox(box.Owner(), "Lock").Stretch(0, 20, 0, 100);
    UiRect& lockIcon = AddBox(lock.Owner(), "Icon").Anchor({0.5f, 0}, {0, 50}, {80, 80});
    lockIcon.Owner().AddComponent<IconImage>().icon = i >= firstLocked ? Icon::Video : Icon::Lock;
    UiRect& countBox = AddBox(lock.Owner(), "Count").Anchor({0.5f, 0}, {0, 130}, {slot - 30, 50});
    Text& counter =
        AddLabel(countBox.Owner(), i >= firstLocked ? "0/0" : "Craft it", 34, FontStyle::Bold, palette::kAccentGlow);
    const bool locked = i > 0;  // the first is owned from the start, or crafted
    veil.Owner().SetActive(locked);
    lock.Owner().SetActive(locked);
    p.slots.push_back(box.Owner());
    p.counters.push_back(counter);
  }
  panel.Owner().SetActive(false);
  return p;
}

void BuildSlotPanels(Object& hud, GameManager& hub) {
  Hub self = hub;
  SlotPanel axes = BuildSlots(
      hud, "AxeInventoryPnl", "Axes", kAxeNames, kAxeCount, [self](int i) { self->EquipAxeWithBtn(i); },
      [self] { self->ToggleAxeInventory(); }, 2);
  hub.AxeInventoryPnl = axes.root;
  hub.AxeInventory = axes.slots;
  hub.AxeRewardedCounters = axes.counters;
  SlotPanel guns = BuildSlots(
      hud, "GunInventoryPnl", "Guns", kGunNames, kGunCount, [self](int i) { self->EquipGunByBtn(i); },
      [self] { self->ToggleGunInventory(); }, 1);
  hub.GunInventoryPnl = guns.root;
  hub.GunsInventory = guns.slots;
  hub.GunRewardedCounters = guns.counters;

  UiRect& notice = AddBox(hud, "Axecrafterror").Anchor({0.5f, 0}, {0, 330}, {900, 110});
  Image& face = notice.Owner().AddComponent<Image>();
  face.color = palette::kPanel;
  face.cornerRadius = 30;
  Button& dismiss = notice.Owner().AddComponent<Button>();
  Ref<Object> box = notice.Owner();
  dismiss.onClick.AddListener([box] { box->SetActive(false); });
  UiRect& text = AddBox(notice.Owner(), "Text").Stretch(30, 10, 30, 10);
  AddLabel(text.Owner(), "Craft this axe at the crafting table first", 38, FontStyle::Medium, palette::kText);
  notice.Owner().SetActive(false);
  hub.Axecrafterror = notice.Owner();
}

/// Uses what the player looks at; the rules show it while something can be used.
/// On a desktop the kit's own key does the same, so the button has none.
void BuildInteractButton(Object& hud, GameManager& hub, const PlayerRig& rig) {
  Ref<kits::InteractionManager> kit = rig.interaction;
  ButtonWidget use = HudButton(
      hud, Icon::Hand, [kit] { kit->Interact(); }, Key::None, 150);
  use.root->GetComponent<UiRect>()->Anchor({1, 1}, {-125, -520}, {150, 150});
  use.root->SetActive(false);
  hub.InteractButton = use.root;
}

void BuildInteractionLabel(Object& hud, GameManager& hub) {
  UiRect& box = AddBox(hud, "InteractionLabel").Anchor({0.5f, 0.5f}, {0, 110}, {1100, 60});
  Text& label = AddLabel(box.Owner(), "", 40, FontStyle::Bold, palette::kText);
  box.Owner().transform.SetLocalScale(glm::vec3(0));
  auto& ui = hud.AddComponent<PlayerUi>();
  ui.IntereactionLable = label;
  hub.Pu = ui;
}

}  // namespace

void BuildRigHud(World& world, GameManager& hub, const PlayerRig& rig) {
  Object* hud = world.Find("PlayerUiCanvas");
  if (!hud) throw ResourceError("the rig's HUD needs the player's canvas 'PlayerUiCanvas'");
  SetGunTable(hub);
  hub.pf = rig.hands;
  hub.AxePickSound = world.resources.Get<AudioClip>("PickUp");
  hub.GunTakeSound = world.resources.Get<AudioClip>("Put");
  hub.LightOnOffSound = world.resources.Get<AudioClip>("Click");
  hub.AxeAttackSound = world.resources.Get<AudioClip>("Swing");
  BuildAttack(*hud, hub);
  BuildItemBar(*hud, hub);
  BuildBulletCounter(*hud, hub);
  BuildSlotPanels(*hud, hub);
  BuildInteractButton(*hud, hub, rig);
  BuildInteractionLabel(*hud, hub);
}

}  // namespace ember::player
