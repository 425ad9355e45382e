#include "content/hud/survival_hud.h"

#include "content/hud/hud_parts.h"
#include "content/widgets/palette.h"
#include "engine/audio/audio_clip.h"
#include "game/gameplay/game_manager.h"
#include "game/world/auto_turn_off.h"

namespace ember::hud {
namespace {

using Hub = Ref<GameManager>;

constexpr float kHurtSeconds = 0.45f;  // the red flash of a bite
constexpr int kHurtRings = 12;
constexpr float kRingSize = 250;

void BuildBars(Object& hud, GameManager& hub) {
  // Top left, above the objective panel: health first, the stomach under it.
  // Short enough to end before the banner's strip on the narrowest (4:3) screen.
  constexpr float kBarWidth = 320;
  BarWidget health = AddBar(hud, Icon::Heart, palette::kHealth);
  health.root->GetComponent<UiRect>()->Anchor({0, 0}, {36, 40}, {kBarWidth, 64});
  BarWidget hunger = AddBar(hud, Icon::Food, palette::kHunger);
  hunger.root->GetComponent<UiRect>()->Anchor({0, 0}, {36, 120}, {kBarWidth, 64});
  health.root->SetName("HealthBar");
  hunger.root->SetName("HungerBar");
  hub.HealthFiller = health.fill;
  hub.HungerFiller = hunger.fill;
}

/// Red at the edges of the view, fading toward the middle; gone again in a moment.
void BuildBlood(World& world, GameManager& hub) {
  Object& canvas = world.CreateObject("HurtCanvas");
  AddScreenCanvas(canvas, 5).blocksRaycasts = false;
  UiRect& box = AddBox(canvas, "Blood").Stretch(-40, -40, -40, -40);
  // Rings of thin red, each a little wider than the last, add up to a soft edge.
  for (int ring = 1; ring <= kHurtRings; ++ring) {
    UiRect& layer = AddBox(box.Owner(), "Ring").Stretch();
    Image& red = layer.Owner().AddComponent<Image>();
    red.color = Color(0);
    red.cornerRadius = 260;
    red.outlineWidth = 26.0f * ring;
    red.outlineColor = Rgb(0x8e0505, 0.07f);
    red.softness = 40;
    red.raycastTarget = false;
  }
  box.Owner().AddComponent<AutoTurnOff>().TimerToTurnOff = kHurtSeconds;
  box.Owner().SetActive(false);
  hub.Blood = box.Owner();
}

void BuildEatButton(Object& hud, GameManager& hub) {
  Hub self = hub;
  ButtonWidget eat = AddIconButton(
      hud, Icon::Meal, [self] { self->EatFleshInHand(); }, Key::X);
  eat.root->GetComponent<UiRect>()->Anchor({1, 1}, {-125, -300}, {170, 170});
  eat.root->SetActive(false);
  hub.EatBtn = eat.root;
}

/// The cast and the catch live on a canvas of their own: the cast hides the HUD.
void BuildFishingButtons(World& world, GameManager& hub) {
  Hub self = hub;
  Object& canvas = world.CreateObject("FishingCanvas");
  AddScreenCanvas(canvas, 2);
  ButtonWidget cast = AddButton(
      canvas, "Cast", Icon::Fish, [self] { self->StartFishing(); }, Key::C);
  // Low in the middle, where the catch button follows it: clear of the item in hand's own buttons.
  cast.root->GetComponent<UiRect>()->Anchor({0.5f, 1}, {0, -230}, {300, kButtonHeight});
  cast.root->SetActive(false);
  hub.StartFishBtn = cast.root;
  ButtonWidget reel = AddButton(
      canvas, "Reel in", Icon::Fish, [self] { self->CatchFish(); }, Key::C);
  reel.root->GetComponent<UiRect>()->Anchor({0.5f, 1}, {0, -230}, {360, kButtonHeight});
  reel.root->SetActive(false);
  hub.CatchFishBtn = reel.root;
}

/// The left (0) or right (1) half of a dialog's row, with a gap between the two.
void HalfOfRow(UiRect& box, int half) {
  constexpr float kBetween = 24;
  box.Stretch();
  box.anchorMin.x = half == 0 ? 0.0f : 0.5f;
  box.anchorMax.x = half == 0 ? 0.5f : 1.0f;
  box.sizeDelta.x = -kBetween / 2;
  box.anchoredPosition.x = (half == 0 ? -1.0f : 1.0f) * kBetween / 4;
}

void BuildRevivePanel(World& world, GameManager& hub) {
  Hub self = hub;
  Object& canvasObject = world.CreateObject("ReviveCanvas");
  Canvas& canvas = AddScreenCanvas(canvasObject, 12);
  Dialog dead = AddDialog(canvas, "You Died");
  dead.root->GetComponent<Image>()->color = Rgb(0x1a0303, 0.72f);

  // The ring runs down with the seconds left to revive; the number sits inside.
  Object& row = dead.AddRow("Countdown", kRingSize + 20);
  UiRect& ringBox = AddBox(row, "Ring").Anchor({0.5f, 0.5f}, {0, 0}, {kRingSize, kRingSize});
  Image& track = ringBox.Owner().AddComponent<Image>();
  track.fill = Image::Fill::Radial;
  track.ringThickness = 22;
  track.color = palette::kTrack;
  UiRect& fillBox = AddBox(ringBox.Owner(), "Fill").Stretch();
  Image& fill = fillBox.Owner().AddComponent<Image>();
  fill.fill = Image::Fill::Radial;
  fill.ringThickness = 22;
  fill.color = palette::kHealth;
  hub.fillImage = fill;
  UiRect& number = AddBox(ringBox.Owner(), "Number").Stretch(30, 30, 30, 30);
  hub.countdownText = AddLabel(number.Owner(), "10", 120, FontStyle::Bold, palette::kText);
  hub.countdownText->tabularDigits = true;

  // Once the countdown takes the revive away, the line under its button says why.
  Object& offer = dead.AddRow("Revive Row", kButtonHeight);
  AddLabel(AddBox(offer, "TooLate").Stretch().Owner(), "TOO LATE TO REVIVE", 40, FontStyle::Medium,
           palette::kTextMuted);
  ButtonWidget revive = AddButton(
      offer, "Revive", Icon::Video, [self] { self->ShowRewardedAdFor("Revive"); }, Key::Enter);
  revive.root->GetComponent<UiRect>()->Stretch();
  hub.ReviveWithAdBtn = revive.root;
  // The two ways out share a row, which keeps the tall panel clear of the banner's strip.
  Object& exits = dead.AddRow("Exits Row", kButtonHeight);
  ButtonWidget restart = AddButton(
      exits, "Retry", Icon::Replay, [self] { self->Restart(); }, Key::R, ButtonLook::Secondary);
  ButtonWidget menu = AddButton(
      exits, "Menu", Icon::Home, [self] { self->gotoMenu(); }, Key::M, ButtonLook::Secondary);
  HalfOfRow(*restart.root->GetComponent<UiRect>(), 0);
  HalfOfRow(*menu.root->GetComponent<UiRect>(), 1);
  // One size for both, small enough for either word to fit its half.
  restart.label->fontSize = menu.label->fontSize = 44;
  dead.root->SetActive(false);
  hub.RevivePnl = dead.root;
}

}  // namespace

void BuildSurvivalHud(World& world, GameManager& hub) {
  Object* hud = world.Find("PlayerUiCanvas");
  if (!hud) throw ResourceError("the survival HUD needs the player's canvas 'PlayerUiCanvas'");
  BuildBars(*hud, hub);
  BuildEatButton(*hud, hub);
  // What the item in hand offers beside the item bar; each new item hides them first.
  for (const Ref<Object>& button :
       {hub.AttackButton, hub.AxeChangeBtn, hub.GunChangeBtn, hub.LightOnOffBtn, hub.EatBtn})
    if (button) hub.EquipmentBtns.push_back(button);
  BuildBlood(world, hub);
  BuildFishingButtons(world, hub);
  BuildRevivePanel(world, hub);
  Object* panels = world.Find("PanelsCanvas");
  if (!panels) throw ResourceError("the survival HUD needs the panels' canvas 'PanelsCanvas'");
  hub.FishroadError = AddNotice(*panels->GetComponent<Canvas>(), "FishroadError",
                                "HOLD THE FISHING ROD AS YOU STEP ONTO THE JETTY", Icon::Fish);

  hub.DeathSound = world.resources.Get<AudioClip>("Death");
  hub.eatsound = world.resources.Get<AudioClip>("Eat");
  hub.CookMeatSound = world.resources.Get<AudioClip>("Sizzle");
  hub.FishSound = world.resources.Get<AudioClip>("FishingCast");
  hub.FishCatchSound = world.resources.Get<AudioClip>("Splash");
}

}  // namespace ember::hud
