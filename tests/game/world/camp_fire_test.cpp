#include "game/world/camp_fire.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/prefs/prefs.h"
#include "game/world/lighting_manager.h"
#include "support/quiet_hub.h"
#include "support/test_world.h"

namespace {

using ember::Object;

/// The camp's fire with three safe-area steps (radii 8, 12, 16), the lock over
/// the table, reveals for levels 2 and 3, and its labels; a held world clock.
struct CampFireFixture : ::testing::Test {
  ember::test::TestWorld world;
  ember::test::QuietHub q{world.world()};
  Melvar::LightingManager* clock = nullptr;
  CampFire* fire = nullptr;
  Object* flames = nullptr;
  Object* area = nullptr;
  Object* lock = nullptr;
  Object* reveals[2] = {};
  ember::Text* percent = nullptr;
  ember::Text* level = nullptr;

  ember::Prefs& prefs() { return world->Get<ember::Prefs>(); }

  void Build(bool tutorial, int scaleSteps = 3) {
    q.hub->IsTutorial = tutorial;
    Object& clockObject = world->CreateObject("Clock");
    clock = &clockObject.AddComponent<Melvar::LightingManager>();
    clock->Preset = std::make_shared<Melvar::LightingPreset>();
    q.hub->DaySystem = clock;
    Object& pit = world->CreateObject("FirePit");
    fire = &pit.AddComponent<CampFire>();
    fire->startOrder = 10;  // after the hub's first-play decision
    flames = &world->CreateObject("Flames", &pit);
    area = &world->CreateObject("SafeArea", &pit);
    fire->FireParticle = flames;
    fire->SafeRadious = area;
    for (int i = 0; i < scaleSteps; ++i) {
      Object& step = world->CreateObject("Step", &pit);
      step.transform.SetLocalScale(glm::vec3(8.0f + 4 * i));
      fire->Scales.push_back(step);
    }
    fire->zoneParticle = world->CreateObject("Burst", &pit).AddComponent<ember::ParticleSystem>();
    fire->zoneParticle->playOnAwake = false;
    lock = &world->CreateObject("Lock");
    lock->SetActive(false);
    fire->InitialLock = lock;
    fire->LevelUnlocks = {nullptr, nullptr};
    for (Object*& r : reveals) {
      r = &world->CreateObject("Reveal");
      r->SetActive(false);
      fire->LevelUnlocks.push_back(*r);
    }
    percent = &world->CreateObject("Percent").AddComponent<ember::Text>();
    level = &world->CreateObject("Level").AddComponent<ember::Text>();
    fire->ProgressionText = percent;
    fire->LevelText = level;
    world.Frames(1, 0.1f);
  }
  void Logs(int count) {
    for (int i = 0; i < count; ++i) fire->LogsPuttedIn();
  }
  float AreaRadius() const { return area->transform.LocalScale().x; }
};

TEST_F(CampFireFixture, FirstPlayHoldsTheClockThenFiveLogsEndTheTutorial) {
  Build(true);
  EXPECT_TRUE(clock->isPaused);
  EXPECT_TRUE(lock->ActiveSelf());
  EXPECT_FALSE(flames->ActiveSelf());
  EXPECT_EQ(AreaRadius(), 0);
  Logs(1);
  EXPECT_TRUE(flames->ActiveSelf());
  EXPECT_EQ(AreaRadius(), 8);  // at once, at the level's size
  Logs(4);
  EXPECT_EQ(fire->currentLevel, 2);
  EXPECT_FLOAT_EQ(fire->CurrentProgression, 40);
  EXPECT_EQ(percent->text, "40%");
  EXPECT_EQ(level->text, "Level 2");
  EXPECT_FALSE(clock->isPaused);
  EXPECT_FALSE(lock->ActiveSelf());
  EXPECT_FALSE(q.hub->IsTutorial);
  EXPECT_TRUE(q.hub->CraftingTutorial);
  EXPECT_TRUE(q.level->arrows[2]->ActiveSelf());
  EXPECT_EQ(prefs().GetInt("FirstPlay"), 1);
  EXPECT_EQ(prefs().GetInt("CanShowInterAd"), 1);
  EXPECT_EQ(q.Objective(), "Crafting Table Has Been Unlocked u have to Craft Resources To Survive in this Forest");
  EXPECT_TRUE(reveals[0]->ActiveSelf());
  EXPECT_FALSE(reveals[1]->ActiveSelf());
  world.Advance(0.6f, 0.1f);
  EXPECT_NEAR(AreaRadius(), 12, 1e-3f);
}

// Logs from the progress each level starts at to a full fire, and the rates
// each level brings. The area stops at its last step while levels go on.
TEST_F(CampFireFixture, EachLevelHalvesTheLogAndTheBurnDown) {
  Build(false, 2);
  struct Step {
    int logs, level;
    float progress, perLog, rate, radius;
  };
  const Step steps[] = {{5, 2, 40, 10, 0.5f, 12},
                        {6, 3, 30, 5, 0.25f, 12},
                        {14, 4, 20, 2.5f, 0.125f, 12},
                        {32, 5, 20, 1.25f, 0.0625f, 12}};
  for (const Step& s : steps) {
    Logs(s.logs - 1);
    EXPECT_EQ(fire->currentLevel, s.level - 1) << "one log short of level " << s.level;
    Logs(1);
    EXPECT_EQ(fire->currentLevel, s.level);
    EXPECT_FLOAT_EQ(fire->CurrentProgression, s.progress);
    EXPECT_FLOAT_EQ(fire->currentAddProgressPerLog, s.perLog);
    EXPECT_FLOAT_EQ(fire->currentDecreaseRate, s.rate);
    world.Advance(0.6f, 0.1f);
    EXPECT_NEAR(AreaRadius(), s.radius, 1e-3f);
    if (s.level >= 3) {
      EXPECT_EQ(q.Objective(), "FIRE REACHED 100% AREA EXPANDED");
    }
  }
  EXPECT_EQ(fire->currentScaleIndex, 1);
  EXPECT_TRUE(reveals[1]->ActiveSelf());
}

TEST_F(CampFireFixture, BurnsDownAfterTheWaitGoesOutAndKeepsItsLevel) {
  Build(false);
  Logs(5);  // level 2, 40 %, burning down at 0.5 a second
  world.Advance(4.5f, 0.1f);
  EXPECT_FLOAT_EQ(fire->CurrentProgression, 40);
  fire->LogsPuttedIn();  // 50 %, and the wait starts again
  world.Advance(4.8f, 0.1f);
  EXPECT_FLOAT_EQ(fire->CurrentProgression, 50);
  EXPECT_FALSE(fire->isDecreasing);
  world.Advance(10.2f, 0.1f);
  EXPECT_TRUE(fire->isDecreasing);
  EXPECT_NEAR(fire->CurrentProgression, 45, 0.15f);
  EXPECT_NEAR(prefs().GetFloat("Campfire_Progress"), fire->CurrentProgression, 1e-4f);
  world.Advance(95, 0.1f);
  EXPECT_EQ(fire->CurrentProgression, 0);
  EXPECT_FALSE(flames->ActiveSelf());
  EXPECT_EQ(AreaRadius(), 0);
  EXPECT_EQ(fire->logsInFire, 0);
  EXPECT_EQ(fire->currentLevel, 2);
  fire->LogsPuttedIn();
  EXPECT_TRUE(flames->ActiveSelf());
  EXPECT_EQ(AreaRadius(), 12);
  EXPECT_FLOAT_EQ(fire->CurrentProgression, 10);
}

// A saved camp comes back burning at its size; a step beyond the list is
// brought back to the last one.
TEST_F(CampFireFixture, LoadsTheSavedFireAndBringsItsStepIntoRange) {
  prefs().SetInt("Campfire_Level", 3);
  prefs().SetInt("Campfire_ScaleIndex", 7);
  prefs().SetInt("Campfire_Logs", 2);
  prefs().SetFloat("Campfire_Progress", 30);
  prefs().SetFloat("Campfire_AddProgressPerLog", 5);
  prefs().SetFloat("Campfire_DecreaseRate", 0.25f);
  Build(false);
  EXPECT_EQ(fire->currentScaleIndex, 2);
  EXPECT_EQ(AreaRadius(), 16);
  EXPECT_TRUE(flames->ActiveSelf());
  EXPECT_EQ(level->text, "Level 3");
  EXPECT_TRUE(reveals[0]->ActiveSelf());
  EXPECT_TRUE(reveals[1]->ActiveSelf());
  EXPECT_FALSE(lock->ActiveSelf());
  world.Advance(6, 0.1f);
  EXPECT_LT(fire->CurrentProgression, 30);  // burning down from the start
  EXPECT_EQ(prefs().GetInt("Campfire_ScaleIndex"), 2);
}

// A damaged store (a level below the first, a progress or rate that is no
// number) still loads a fire that logs raise to the next level, with the
// table unlocked rather than locked again by a replayed first step.
struct DamagedCamp {
  int level;
  float progress, perLog, rate;
};
struct DamagedCampFire : CampFireFixture, ::testing::WithParamInterface<DamagedCamp> {};

TEST_P(DamagedCampFire, LoadsAsAFireThatLogsStillRaise) {
  const DamagedCamp c = GetParam();
  prefs().SetInt("Campfire_Level", c.level);
  prefs().SetFloat("Campfire_Progress", c.progress);
  prefs().SetFloat("Campfire_AddProgressPerLog", c.perLog);
  prefs().SetFloat("Campfire_DecreaseRate", c.rate);
  Build(false);
  const int loaded = fire->currentLevel;
  EXPECT_GE(loaded, 1);
  EXPECT_GE(fire->CurrentProgression, 0);
  EXPECT_LE(fire->CurrentProgression, 100);
  for (int i = 0; i < 20 && fire->currentLevel == loaded; ++i) Logs(1);
  EXPECT_EQ(fire->currentLevel, loaded + 1);
  EXPECT_FALSE(lock->ActiveSelf());
  EXPECT_FALSE(clock->isPaused);
  const float lit = fire->CurrentProgression;
  world.Advance(10, 0.1f);
  EXPECT_LT(fire->CurrentProgression, lit);  // and it burns down again
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
INSTANTIATE_TEST_SUITE_P(CampFireFixture, DamagedCampFire,
                         ::testing::Values(DamagedCamp{0, kNaN, kNaN, kNaN}, DamagedCamp{-4, 1e30f, -5, -1},
                                           DamagedCamp{2, -3, kInf, kInf}));

}  // namespace
