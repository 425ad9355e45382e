#include "content/hud/hud_parts.h"
#include "content/widgets/palette.h"
#include "game/gameplay/disable_timer.h"
#include "game/gameplay/game_manager.h"

namespace ember::hud {
namespace {
constexpr float kSlotSize = 120;  // canvas units; a ninth of the screen's height
constexpr float kSlotPitch = 140;
constexpr float kRightMargin = 102;  // in line with the pause button
constexpr float kTop = 252;          // below the pause button
/// A key cap like the widgets' own, for a button built without a key.
void AddKeyHint(Object& buttonObject, Key key) {
  UiRect& cap = AddBox(buttonObject, "KeyCap").Anchor({1, 1}, {6, 6}, {48, 44});
  Image& face = cap.Owner().AddComponent<Image>();
  face.color = palette::kAccent;
  face.cornerRadius = 12;
  face.raycastTarget = false;
  AddLabel(cap.Owner(), std::string(KeyName(key)), 26, FontStyle::Bold, palette::kTextOnAccent);
  Button& button = *buttonObject.GetComponent<Button>();
  button.key = key;
  button.keyHint = cap.Owner();
}

}  // namespace

void PlaceInItemBar(const ButtonWidget& button, int slot) {
  const int column = slot / 4, row = slot % 4;
  button.root->GetComponent<UiRect>()->Anchor({1, 0}, {-kRightMargin - column * kSlotPitch, kTop + row * kSlotPitch},
                                              {kSlotSize, kSlotSize});
}

ButtonWidget AddItemButton(Object& hud, int slot, std::string name, Icon icon, std::function<void()> action, Key key,
                           Ref<Text>* counter) {
  ButtonWidget button = AddIconButton(hud, icon, std::move(action), key);
  button.root->SetName(std::move(name));
  PlaceInItemBar(button, slot);
  if (counter) {
    // The count sits on a small pill over the button's top-left edge.
    UiRect& badge = AddBox(*button.root, "Count").Anchor({0, 0}, {-10, -6}, {66, 44});
    Image& pill = badge.Owner().AddComponent<Image>();
    pill.color = palette::kAccentDeep;
    pill.cornerRadius = 22;
    pill.outlineWidth = 2;
    pill.outlineColor = palette::kText;
    pill.raycastTarget = false;
    *counter = AddLabel(badge.Owner(), "0", 30, FontStyle::Bold, palette::kText);
  }
  button.root->SetActive(false);  // each shows once there is something to use
  return button;
}

void BuildItemBar(Object& hud, GameManager& hub) {
  Ref<GameManager> self = hub;
  UiRect& list = AddBox(hud, "ItemsList").Stretch();
  Object& bar = list.Owner();
  hub.ItemsList = bar;
  auto add = [&](int slot, const char* name, Icon icon, void (GameManager::*action)(), Key key,
                 Ref<Text>* counter = nullptr) {
    return AddItemButton(
               bar, slot, name, icon, [self, action] { ((*self).*action)(); }, key, counter)
        .root;
  };
  hub.AxeToggleBtn = add(0, "AxeToggleBtn", Icon::Axe, &GameManager::EquipAxeToggle, Key::None);
  hub.GunEquipButton = add(1, "GunEquipButton", Icon::Crosshairs, &GameManager::EquipGun, Key::Num2);
  hub.EquipLightBtn = add(2, "EquipLightBtn", Icon::Flashlight, &GameManager::EquipLight, Key::Num3);
  hub.EquipFishingRoadBtn = add(3, "EquipFishingRoadBtn", Icon::Fish, &GameManager::EquipFishingRod, Key::Num4);
  hub.LogToggleBtn = add(4, "LogToggleBtn", Icon::Tree, &GameManager::EnableLogHandToggle, Key::Num5, &hub.LogCounter);
  hub.BagEquipBtn = add(5, "BagEquipBtn", Icon::Backpack, &GameManager::EquipBag, Key::Num6, &hub.ItemsInBagCounter);
  hub.FleshToggleBtn = add(6, "FleshToggleBtn", Icon::Food, &GameManager::EquipFlesh, Key::Num7, &hub.FleshCounter);
  hub.PutInFireBtn = add(7, "PutInFireBtn", Icon::Fire, &GameManager::PutlogInFire, Key::T);
  hub.DropItemButton = add(8, "DropItemButton", Icon::ArrowDown, &GameManager::DropItem, Key::G);
  hub.LightOnOffBtn = add(9, "LightOnOffBtn", Icon::Eye, &GameManager::TurnOnLight, Key::L);
  hub.AxeChangeBtn = add(11, "AxeChangeBtn", Icon::Refresh, &GameManager::ToggleAxeInventory, Key::Q);
  hub.GunChangeBtn = add(11, "GunChangeBtn", Icon::Refresh, &GameManager::ToggleGunInventory, Key::Q);
  // The axe button's third child points at it during the tutorial; its key cap comes after.
  UiRect& hint = AddBox(*hub.AxeToggleBtn, "TutorialHint").Anchor({0, 0.5f}, {-24, 0}, {84, 84});
  IconImage& arrow = hint.Owner().AddComponent<IconImage>();
  arrow.icon = Icon::ArrowRight;
  arrow.color = palette::kAccentGlow;
  hint.Owner().SetActive(false);
  AddKeyHint(*hub.AxeToggleBtn, Key::Num1);
  for (const Ref<Object>& b : {hub.AxeToggleBtn, hub.GunEquipButton, hub.EquipLightBtn, hub.EquipFishingRoadBtn})
    hub.EquipmentBtns.push_back(b);

  // Attack beside the jump button, with the ammunition of the gun in hand beside it.
  ButtonWidget attack = AddIconButton(
      hud, Icon::Sword, [self] { self->AttackButtonClick(); }, Key::MouseLeft);
  attack.root->SetName("AttackButton");
  attack.root->GetComponent<UiRect>()->Anchor({1, 1}, {-260, -80}, {170, 170});
  attack.root->AddComponent<DisableTimer>();
  attack.root->SetActive(false);
  hub.AttackButton = attack.root;

  UiRect& ammo = AddBox(hud, "GunBulletsCounter").Anchor({1, 1}, {-456, -100}, {210, 84});
  Image& back = ammo.Owner().AddComponent<Image>();
  back.color = palette::kPanel;
  back.cornerRadius = 42;
  back.raycastTarget = false;
  UiRect& picture = AddBox(ammo.Owner(), "GunRender").Anchor({0, 0.5f}, {10, 0}, {96, 64});
  hub.GunRender = picture.Owner().AddComponent<Image>();
  hub.GunRender->raycastTarget = false;
  UiRect& count = AddBox(ammo.Owner(), "Count").Stretch(110, 6, 14, 6);
  hub.TotalBulletstext = AddLabel(count.Owner(), "0", 44, FontStyle::Bold, palette::kText);
  ammo.Owner().SetActive(false);
  hub.GunBulletsCounter = ammo.Owner();
}

}  // namespace ember::hud
