/*
 * Plays the camp's opening and one full night through the hub and its clock, checking what is
 * shown at each stage. CampDays writes the prefs before it builds the scene, which settles whether
 * the opening or a returning player's camp is tested. The night test uses the bed twice, by day
 * and after nightfall, and lets the clock run in between, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include "content/forest/world_clock.h"
#include "engine/animation/timeline.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/typing_effect.h"
#include "game/world/lighting_manager.h"
#include "kits/firstperson/interactable.h"
#include "support/gameplay_scene.h"
#include "support/test_world.h"

namespace ember::forest {
namespace {

/// The whole gameplay scene, as a first play or a returning player's with a bed.
struct CampDays {
  test::TestWorld t;
  explicit CampDays(bool firstPlay) {
    if (!firstPlay) {
      t->Get<Prefs>().SetInt("FirstPlay", 1);
      t->Get<Prefs>().SetInt("Bed", 1);
    }
    test::BuildCampScene(t);
  }
  GameManager& hub() { return *GameManager::Instance; }
  // An empty reference counts as not shown, and an object under a switched-off parent does too.
  bool Shown(const Ref<Object>& o) { return o && o->ActiveInHierarchy(); }
  void UseBed() {
    Object& bed = *hub().Env->FindChild("Camp/CraftedBed");
    bed.GetComponent<kits::Interactable>()->onInteract.Invoke(bed);
  }
};

TEST(CampDays, TheOpeningFliesOverTheCampThenHandsOverToTheTutorial) {
  CampDays c(true);
  GameManager& hub = c.hub();
  ASSERT_TRUE(hub.StartScene);
  const float length = hub.StartScene->Duration();
  EXPECT_GE(length, 8);
  EXPECT_LE(length, 12);
  EXPECT_TRUE(c.Shown(hub.StartScene->Owner()));
  EXPECT_FALSE(c.Shown(hub.ItemsList));
  EXPECT_TRUE(c.Shown(hub.levelManager->arrows[0]));
  ASSERT_EQ(hub.levelManager->arrows.size(), 6u);
  // Only the fly-over is drawn meanwhile; the player's own view comes back after it.
  Camera& eye = *c.t->FindWithTag("MainCamera")->GetComponent<Camera>();
  EXPECT_FALSE(eye.Enabled());
  // The half second past the timeline's end leaves frames for the hand-over to happen.
  c.t.Advance(length + 0.5f, 0.1f);
  EXPECT_TRUE(eye.Enabled());
  EXPECT_FALSE(c.Shown(hub.StartScene->Owner()));
  EXPECT_TRUE(c.Shown(hub.ItemsList));
  EXPECT_TRUE(c.Shown(hub.levelManager->arrows[0]));
  EXPECT_EQ(hub.Typer->Currenttext, "Chop trees, collect wood, and ignite the fire");
}

// The clock's own nightfall lights the lanterns; the bed sleeps only at night
// and wakes to the next afternoon with the day counted and its banner shown.
TEST(CampDays, NightfallAndSleepingInTheBedFollowTheClock) {
  CampDays c(false);
  GameManager& hub = c.hub();
  // Without this check the material loops below would pass on an empty list.
  ASSERT_FALSE(hub.MeshesToCHange.empty());
  c.UseBed();
  c.t.Frames(2, 0.1f);
  EXPECT_TRUE(c.Shown(hub.NightSLeepError));
  EXPECT_FALSE(c.Shown(hub.FadeScreen));
  Melvar::LightingManager& clock = *hub.DaySystem;
  // Gives the clock up to 6000 frames of 0.1 s, 600 s in all, to reach night by itself. The hour
  // is then checked with a tolerance, because the loop only notices nightfall at the end of a
  // frame.
  for (int frame = 0; frame < 6000 && !hub.IsNight; ++frame) c.t.Frames(1, 0.1f);
  ASSERT_TRUE(hub.IsNight);
  EXPECT_NEAR(clock.TimeOfDay, ClockTuning::kNightFallHour, 0.3f);
  // Mesh and material lists run in parallel: entry i of NightMats or DayMats belongs to mesh i.
  for (size_t i = 0; i < hub.MeshesToCHange.size(); ++i) EXPECT_EQ(hub.MeshesToCHange[i]->material, hub.NightMats[i]);
  c.UseBed();
  c.t.Frames(2, 0.1f);
  EXPECT_TRUE(c.Shown(hub.FadeScreen));
  EXPECT_TRUE(c.Shown(hub.SleepingCam));
  EXPECT_FALSE(c.Shown(hub.Player));
  // The player's return marks the end of the sleep, awaited for at most 60 s.
  for (int frame = 0; frame < 600 && !c.Shown(hub.Player); ++frame) c.t.Frames(1, 0.1f);
  EXPECT_TRUE(c.Shown(hub.Player));
  EXPECT_FALSE(hub.IsNight);
  EXPECT_FLOAT_EQ(clock.TimeOfDay, 14);
  // The test never sets this pref, so 1 means that the one sleep counted exactly one day.
  EXPECT_EQ(c.t->Get<Prefs>().GetInt("Day"), 1);
  EXPECT_EQ(hub.DayNumberTxt->text, "DAY 1");
  EXPECT_FALSE(c.Shown(hub.FadeScreen));
  for (size_t i = 0; i < hub.MeshesToCHange.size(); ++i) EXPECT_EQ(hub.MeshesToCHange[i]->material, hub.DayMats[i]);
}

}  // namespace
}  // namespace ember::forest
