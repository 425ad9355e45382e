/*
 * Builds the on-screen buttons of the crime-scene tools and ties them to the hub in both
 * directions: each click handler calls a hub method, and the hub receives references to the
 * buttons, panels and timer labels. The player's canvas must exist first. The changer's panel, the
 * scan button and the timer pills start switched off, while the changer and the reward buttons are
 * left on.
 */
#include "content/crimescene/investigation_hud.h"

#include <string>

#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/core/log.h"
#include "game/gameplay/game_manager.h"

namespace ember::crimescene {
namespace {

using Hub = Ref<GameManager>;

ButtonWidget Round(Object& parent, Icon icon, std::function<void()> action, Key key, glm::vec2 anchor, glm::vec2 at,
                   float size) {
  ButtonWidget b = AddIconButton(parent, icon, std::move(action), key);
  b.root->GetComponent<UiRect>()->Anchor(anchor, at, {size, size});
  return b;
}

/// A small dark pill beside a reward button: the seconds the tool has left.
Object& TimerPanel(Object& parent, glm::vec2 anchor, glm::vec2 at, Ref<Text>& label) {
  Object& panel = parent.GetWorld().CreateObject("Timer", &parent);
  panel.AddComponent<UiRect>().Anchor(anchor, at, {110, 52});
  panel.AddComponent<Image>().color = palette::kPanel;
  // Half the panel's height of 52, so the pill's ends are full half circles.
  panel.GetComponent<Image>()->cornerRadius = 26;
  // label refers straight to one of the hub's fields, so this assignment is what gives the hub its
  // timer text.
  label = AddLabel(panel, "30", 34, FontStyle::Bold);
  label->Owner().GetComponent<UiRect>()->Stretch();
  panel.SetActive(false);
  return panel;
}

}  // namespace

void BuildInvestigationHud(World& world, GameManager& hub) {
  // Looked up before anything is created, so a missing canvas leaves no half-built HUD behind.
  Object* hud = world.Find("PlayerUiCanvas");
  if (!hud) throw ResourceError("the tools' HUD needs the player's canvas 'PlayerUiCanvas'");
  // The handlers run after this function has returned, so each keeps its own copy of this Ref
  // instead of a reference to a local.
  Hub self = hub;
  Object& tools = world.CreateObject("InvestigationHud", hud);
  tools.AddComponent<UiRect>().Stretch();

  // The changer opens a column of two tools under it.
  ButtonWidget changer = Round(
      tools, Icon::Hand, [self] { self->OpenChanger(); }, Key::Z, {1, 1}, {-110, -330}, 120);
  hub.ChangerBtn = changer.root;
  Object& panel = world.CreateObject("Changer", &tools);
  panel.AddComponent<UiRect>().Anchor({1, 1}, {-110, -530}, {140, 260});
  panel.AddComponent<Image>().color = palette::kPanel;
  Round(
      panel, Icon::Hand, [self] { self->TakeHand(); }, Key::Num1, {0.5f, 1}, {0, -15}, 110);
  Round(
      panel, Icon::Eye, [self] { self->EquipMagnifier(); }, Key::Num2, {0.5f, 0}, {0, 15}, 110);
  panel.SetActive(false);
  hub.Changer = panel;

  ButtonWidget scan = Round(
      tools, Icon::Crosshairs, [self] { self->ScanClick(); }, Key::V, {1, 1}, {-290, -300}, 170);
  scan.root->SetActive(false);
  hub.ScanBtn = scan.root;

  // The timed tools, each won by a rewarded ad, in a row along the top left
  // (clear of the banner in the middle), each with its seconds under it.
  struct Reward {
    Icon icon;
    const char* purpose;
    float x;
    Key key;
  };
  const Reward rewards[] = {{Icon::Timer, "FastScanAd", 90, Key::Num3},
                            {Icon::Flashlight, "FlashLightAd", 230, Key::Num4},
                            {Icon::Moon, "NightVisionAd", 370, Key::Num5}};
  // These three arrays run parallel to rewards, so a new tool needs an entry in all four and a
  // larger loop bound. For i = 1 the flashlight's button, at x 230, goes to FlashLightADBtn, its
  // pill to FlashLightTimerObj and its text to FlashLightTimetxt.
  Ref<Button>* buttons[] = {&hub.FastScannerAdBtn, &hub.FlashLightADBtn, &hub.NightGoggleBtn};
  Ref<Object>* panels[] = {&hub.FastScanTimer, &hub.FlashLightTimerObj, &hub.NightVisionTimer};
  Ref<Text>* labels[] = {&hub.ScanTimer, &hub.FlashLightTimetxt, &hub.NVCounter};
  for (size_t i = 0; i < 3; ++i) {
    const std::string purpose = rewards[i].purpose;
    ButtonWidget b = Round(
        tools, rewards[i].icon, [self, purpose] { self->ShowRewardedAdFor(purpose); }, rewards[i].key, {0, 0},
        {rewards[i].x, 95}, 120);
    *buttons[i] = b.button;
    *panels[i] = TimerPanel(tools, {0, 0}, {rewards[i].x, 200}, *labels[i]);
  }
}

}  // namespace ember::crimescene
