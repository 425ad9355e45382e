/*
 * Connects the clock, the HUD and the camp to the hub so that days and nights play out. Nightfall
 * and daybreak become timed events on the clock that call back into the hub, while the banner,
 * notices, fade and sleeping camera are built once and handed over through the hub's fields. The
 * banner, fade and camera start inactive. The clock, the environment with its bed and both UI
 * canvases must exist beforehand, since they are looked up here and not created.
 */
#include "content/forest/day_events.h"

#include <cmath>

#include "content/forest/camp_lanterns.h"
#include "content/forest/camp_use.h"
#include "content/forest/opening_scene.h"
#include "content/forest/plan.h"
#include "content/forest/world_clock.h"
#include "content/hud/hud_parts.h"
#include "content/widgets/palette.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/portable_math.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/pick_able.h"
#include "game/world/auto_turn_off.h"
#include "game/world/lighting_manager.h"
#include "kits/firstperson/interactable.h"

namespace ember::forest {
namespace {

// Appends two entries to the clock's event list, each pairing an hour with a hub method; a second
// run on the same clock would list both events twice.
void BindDayAndNight(GameManager& hub) {
  Melvar::LightingManager& clock = *hub.DaySystem;
  Ref<GameManager> self = hub;
  auto row = [&](const char* name, float hour, void (GameManager::*call)()) {
    Melvar::EventInfo e;
    e.eventName = name;
    e.Time = hour;
    // The stored callback outlives this function, so it copies the reference and the method
    // pointer instead of capturing locals by reference. The hub must still exist whenever the
    // clock fires it.
    e.Event.push_back([self, call] { (self.Get()->*call)(); });
    clock.events.push_back(e);
  };
  row("Nightfall", ClockTuning::kNightFallHour, &GameManager::NightEnters);
  row("Daybreak", ClockTuning::kDaybreakHour, &GameManager::DayCame);
}

/// The banner pops in, holds and shrinks away on its "Day" trigger.
std::shared_ptr<const AnimatorController> DayBannerAnimation() {
  static const auto controller = [] {
    auto hidden = std::make_shared<AnimationClip>("Hidden", 0.1f);
    hidden->Scale("", 0, glm::vec3(0));
    auto show = std::make_shared<AnimationClip>("Show", 3.2f);
    show->Smooth("");
    // Pairs of time and scale: the banner grows from 0.2 to an overshoot of 1.12 at 0.35 s,
    // settles at 1 by 0.55 s, holds until 2.7 s and reaches zero at 3.2 s.
    for (auto [t, s] : {std::pair{0.0f, 0.2f}, {0.35f, 1.12f}, {0.55f, 1.0f}, {2.7f, 1.0f}, {3.2f, 0.0f}})
      show->Scale("", t, glm::vec3(s));
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Day");
    c->AddState("Hidden", hidden).AddState("Show", show);
    c->AddAnyStateTransition("Show").When("Day").Fade(0);
    c->AddTransition("Show", "Hidden").ExitTime(1).Fade(0);
    return c;
  }();
  return controller;
}

/// The text, its panel, the animator and the timer share one object: the hub
/// shows the text's object at daybreak and triggers its animator.
void BuildDayBanner(Object& hud, GameManager& hub) {
  UiRect& box = AddBox(hud, "DayBanner").Anchor({0.5f, 0}, {0, 170}, {600, 150});
  Object& banner = box.Owner();
  Image& face = banner.AddComponent<Image>();
  face.color = palette::kPanel;
  face.cornerRadius = 36;
  face.outlineWidth = 4;
  face.outlineColor = palette::kAccent;
  face.raycastTarget = false;
  Text& label = banner.AddComponent<Text>();
  label.text = "DAY 1";
  label.fontSize = 84;
  label.font = FontStyle::Bold;
  label.color = palette::kText;
  label.bestFit = true;
  label.minSize = 40;
  for (float side : {0.0f, 1.0f}) {
    UiRect& sun = AddBox(banner, "Sun").Anchor({side, 0.5f}, {side == 0 ? 62.0f : -62.0f, 0}, {76, 76});
    IconImage& glyph = sun.Owner().AddComponent<IconImage>();
    glyph.icon = Icon::Sun;
    glyph.color = palette::kAccentGlow;
  }
  banner.AddComponent<Animator>().controller = DayBannerAnimation();
  // Slightly longer than the 3.2 s Show clip, so the shrink can finish before the object goes off;
  // a longer clip needs a longer timer.
  banner.AddComponent<AutoTurnOff>().TimerToTurnOff = 3.4f;
  banner.SetActive(false);
  hub.DayNumberTxt = label;
}

/// Dims the world over a sleep; the sky's run to the afternoon shows through.
void BuildFadeScreen(World& world, GameManager& hub) {
  Object& root = world.CreateObject("FadeScreen");
  AddScreenCanvas(root, 8);
  UiRect& veil = AddBox(root, "Veil").Stretch();
  Image& dark = veil.Owner().AddComponent<Image>();
  dark.color = Rgb(0x03050a, 0.72f);
  UiRect& row = AddBox(root, "Sleeping").Anchor({0.5f, 0.5f}, {0, 0}, {900, 140});
  UiRect& icon = AddBox(row.Owner(), "Icon").Anchor({0, 0.5f}, {60, 0}, {110, 110});
  IconImage& glyph = icon.Owner().AddComponent<IconImage>();
  glyph.icon = Icon::Sleep;
  glyph.color = palette::kAccentGlow;
  UiRect& textBox = AddBox(row.Owner(), "Text").Stretch(190, 10, 20, 10);
  AddLabel(textBox.Owner(), "SLEEPING UNTIL MORNING...", 54, FontStyle::Bold, palette::kText).bestFit = true;
  root.SetActive(false);
  hub.FadeScreen = root;
}

/// Lying on the bed, looking across the fire to the lanterns and the sky.
void BuildSleepingCam(World& world, GameManager& hub, const ForestPlan& plan) {
  // Env must already hold Camp with its CraftedBed, because both lookups are dereferenced straight
  // away.
  Object& camp = *hub.Env->FindChild("Camp");
  const glm::vec3 bed = camp.FindChild("CraftedBed")->transform.Position();
  const glm::vec3 fire = plan.landmarks.campCenter;
  Object& cam = world.CreateObject("SleepingCam");
  cam.transform.SetPosition(bed + glm::vec3(0, 0.75f, 0));
  const glm::vec3 d = fire + glm::vec3(0, 2.2f, 0) - cam.transform.Position();
  // Pitch is negated because a positive angle tips the view down. With the fire 4 m away and level
  // with the bed, the target lies 2.2 - 0.75 = 1.45 m above the camera, which gives a pitch of
  // about -20 degrees.
  cam.transform.SetEulerAngles({glm::degrees(-portable::Atan2(d.y, glm::length(glm::vec2(d.x, d.z)))),
                                glm::degrees(portable::Atan2(d.x, d.z)), 0});
  auto& camera = cam.AddComponent<Camera>();
  camera.fieldOfView = 62;
  // Just past the 125 m where the daytime fog ends, so the cut-off stays hidden in the fog.
  camera.farClip = 130;
  camera.depth = 10;
  cam.SetActive(false);
  hub.SleepingCam = cam;
}

void WireBed(GameManager& hub) {
  Object& bed = *hub.Env->FindChild("Camp/CraftedBed");
  bed.AddComponent<kits::Interactable>().interactionText = "Sleep";
  AddPickAble(bed).IsBed = true;
}

}  // namespace

void BuildDayEvents(World& world, GameManager& hub) {
  const ForestPlan& plan = DefaultPlan();
  BindDayAndNight(hub);
  BuildOpeningScene(world, hub);
  BuildTutorialArrows(world, hub);
  // Canvases are found by name, so the HUD has to be built first; a missing one stops the build
  // with an error.
  Object* hud = world.Find("PlayerUiCanvas");
  if (!hud) throw ResourceError("the day banner needs the player's canvas 'PlayerUiCanvas'");
  BuildDayBanner(*hud, hub);
  Object* panels = world.Find("PanelsCanvas");
  if (!panels) throw ResourceError("the night notices need the panels' canvas 'PanelsCanvas'");
  Canvas& top = *panels->GetComponent<Canvas>();
  hub.MonsterError =
      hud::AddNotice(top, "MonsterError", "SOMETHING IS HUNTING YOU. GET BACK TO THE FIRE!", Icon::Ghost, 4);
  hub.NightSLeepError = hud::AddNotice(top, "NightSLeepError", "YOU CAN ONLY SLEEP AT NIGHT", Icon::Sleep, 3);
  BuildFadeScreen(world, hub);
  BuildSleepingCam(world, hub, plan);
  WireBed(hub);
  BuildCampLanterns(world, hub, plan);
}

}  // namespace ember::forest
