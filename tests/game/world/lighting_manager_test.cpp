#include "game/world/lighting_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/forest/world_clock.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "support/quiet_hub.h"
#include "support/test_world.h"

namespace {

using Melvar::LightingManager;
using T = ember::forest::ClockTuning;

/// A clock tuned as in the forest, with a sun and four events that log what
/// fired and at which hour: the day pause, nightfall, the night pause, daybreak.
struct ClockFixture : ::testing::Test {
  ember::test::TestWorld world;
  ember::test::QuietHub q{world.world()};
  LightingManager* clock = nullptr;
  ember::Light* sun = nullptr;
  std::vector<std::string> fired;

  void SetUp() override {
    for (auto* field : {&q.hub->SleepingCam, &q.hub->FadeScreen, &q.hub->NightError, &q.hub->Player})
      *field = world->CreateObject("HubPiece");
    ember::Object& sunObject = world->CreateObject("Sun");
    sunObject.transform.SetLocalEulerAngles({30, 62, 0});
    sun = &sunObject.AddComponent<ember::Light>();
    sun->type = ember::Light::Type::Directional;
    ember::Object& o = world->CreateObject("Clock");
    clock = &o.AddComponent<LightingManager>();
    ember::forest::TuneClock(*clock);
    clock->SunDirectionalLight = sun;
    clock->Preset = std::make_shared<Melvar::LightingPreset>();
    clock->Preset->AmbientColor = {{0, ember::Color(0.1f)}, {0.5f, ember::Color(0.9f)}, {1, ember::Color(0.1f)}};
    for (auto [name, hour] :
         {std::pair{"day", 14.0f}, {"nightfall", T::kNightFallHour}, {"night", 1.0f}, {"daybreak", T::kDaybreakHour}}) {
      Melvar::EventInfo e;
      e.eventName = name;
      e.Time = hour;
      e.Event.push_back([this, n = std::string(name)] { fired.push_back(n); });
      clock->events.push_back(e);
    }
  }

  /// Runs at 10 frames a second until `done` or `limit` seconds; returns the seconds taken.
  template <class F>
  float RunUntil(F done, float limit = 600) {
    float t = 0;
    while (!done() && t < limit) {
      world.Frames(1, 0.1f);

      t += 0.1f;
    }
    return t;
  }
  float RunUntilFired(const std::string& name, float limit = 600) {
    const size_t before = std::count(fired.begin(), fired.end(), name);
    return RunUntil([&] { return size_t(std::count(fired.begin(), fired.end(), name)) > before; }, limit);
  }
};

TEST(LightingManagerBoundary, PassesAcrossWrapsAndEdges) {
  struct Case {
    float prev, curr, boundary;
    bool passed;
  };
  const Case cases[] = {
      {13.9f, 14.1f, 14, true}, {13.9f, 14.0f, 14, true},   {14.0f, 14.2f, 14, false}, {23.8f, 0.2f, 1, false},
      {23.8f, 1.1f, 1, true},   {23.8f, 0.2f, 23.9f, true}, {0.5f, 0.9f, 1, false},    {25.0f, 26.5f, 2, true},
      {-0.5f, 0.5f, 0, true},   {-0.5f, 0.5f, 23.6f, true}, {5, 5, 5, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LightingManager::DidPassBoundary(c.prev, c.curr, c.boundary), c.passed)
        << c.prev << " -> " << c.curr << " over " << c.boundary;
}

TEST(LightingManagerFastSpeed, RoundsHalfToEvenAndNeverStops) {
  struct Case {
    float multiplier;
    int normal, fast;
  };
  const Case cases[] = {{10, 24, 240}, {2.5f, 1, 2}, {3.5f, 1, 4}, {0, 24, 1}, {INFINITY, 24, 1}, {0.2f, 1, 1}};
  for (const Case& c : cases) {
    LightingManager clock;
    clock.FastForwardMultiplier = c.multiplier;
    clock.normalSpeed = c.normal;
    EXPECT_EQ(clock.FastSpeed(), c.fast) << c.multiplier << " x " << c.normal;
  }
}

// A whole day and night at 10 frames a second: every event fires once, in
// order, the pauses hold for their lengths, and night comes right after the day pause.
TEST_F(ClockFixture, WholeDayAtTenFramesFiresEachEventOnce) {
  const float toPause = RunUntil([&] { return clock->isPaused; });
  EXPECT_EQ(fired, std::vector<std::string>{"day"});
  EXPECT_NEAR(toPause, (14 - T::kStartHour) / 0.1f, 0.3f);
  EXPECT_TRUE(clock->isPaused);
  const float dayPause = RunUntil([&] { return !clock->isPaused; });
  EXPECT_NEAR(dayPause, T::kDaySeconds, 0.2f);
  const float toNight = RunUntilFired("nightfall");
  EXPECT_LT(toNight, 4.0f);  // dusk is a few seconds: the warning ends just before
  const float nightLength = RunUntilFired("daybreak");
  const float dayLength = RunUntilFired("nightfall");
  // The pauses, and the runs between nightfall and daybreak at the fast speed.
  constexpr float fast = T::kSpeed * T::kFastMultiplier / T::kCycleSeconds;  // hours a second
  EXPECT_NEAR(nightLength, T::kNightSeconds + (24 - T::kNightFallHour + T::kDaybreakHour) / fast, 0.5f);
  EXPECT_NEAR(dayLength, T::kDaySeconds + (T::kNightFallHour - T::kDaybreakHour) / fast, 0.5f);
  EXPECT_NEAR(nightLength, 60, 10);  // about a minute of night
  EXPECT_NEAR(dayLength, 120, 10);   // and two of day
  EXPECT_EQ(fired, (std::vector<std::string>{"day", "nightfall", "night", "daybreak", "day", "nightfall"}));
  EXPECT_TRUE(world.Logged("Day completed + reset"));
}

// Sleep from the evening, from the night pause and from the small hours: the
// clock runs on through midnight to the next afternoon, and nothing doubles.
TEST_F(ClockFixture, SleepRunsThroughToTheAfternoonFiringWhatItPasses) {
  struct Case {
    const char* waitFor;
    std::vector<std::string> during;
  };
  const Case cases[] = {{"nightfall", {"night", "daybreak", "day"}}, {"night", {"daybreak", "day"}}};
  RunUntilFired("day");
  for (const Case& c : cases) {
    RunUntilFired(c.waitFor);
    if (std::string(c.waitFor) == "nightfall") RunUntil([&] { return clock->TimeOfDay > 20; });
    fired.clear();
    q.hub->TurnPlayer(false);
    q.hub->SleepingCam->SetActive(true);
    q.hub->FadeScreen->SetActive(true);
    clock->Sleep();
    const float took = RunUntil([&] { return world.Logged("Sleep finished") && clock->TimeOfDay == 14; }, 60);
    EXPECT_LT(took, 30) << c.waitFor;
    world.Frames(30, 0.1f);
    EXPECT_EQ(fired, c.during) << "slept after " << c.waitFor;
    EXPECT_TRUE(q.hub->Player->ActiveSelf());
    EXPECT_FALSE(q.hub->SleepingCam->ActiveSelf());
    EXPECT_FALSE(q.hub->FadeScreen->ActiveSelf());
    EXPECT_TRUE(clock->isPaused);
    EXPECT_FLOAT_EQ(clock->TimeOfDay, 14);
    const float held = RunUntil([&] { return !clock->isPaused; });
    EXPECT_NEAR(held + 3, T::kDaySeconds, 0.3f);
  }
}

TEST_F(ClockFixture, NightRoutineFromTheMorningRunsOnThroughMidnight) {
  RunUntilFired("daybreak", 900);
  world.Frames(5, 0.1f);
  ASSERT_GT(clock->TimeOfDay, 6);
  ASSERT_LT(clock->TimeOfDay, 13);
  fired.clear();
  clock->NightRoutine();
  RunUntil([&] { return world.Logged("NightRoutine finished"); }, 60);
  world.Frames(10, 0.1f);
  EXPECT_EQ(fired, (std::vector<std::string>{"day", "nightfall", "night"}));
  EXPECT_FLOAT_EQ(clock->TimeOfDay, 1);
  EXPECT_TRUE(clock->isPaused);
  EXPECT_NEAR(RunUntil([&] { return !clock->isPaused; }) + 1, T::kNightSeconds, 0.3f);
}

// Bound at hour 14, the warning comes five seconds before the day pause ends;
// never during the tutorials.
TEST_F(ClockFixture, NightWarningComesFiveSecondsBeforeTheDayPauseEnds) {
  for (bool tutorial : {true, false}) {
    q.hub->IsTutorial = tutorial;
    q.hub->NightError->SetActive(false);
    clock->CallNight();
    world.Frames(int((T::kDaySeconds - 5) * 10) - 1, 0.1f);
    EXPECT_FALSE(q.hub->NightError->ActiveSelf());
    world.Frames(2, 0.1f);
    EXPECT_EQ(q.hub->NightError->ActiveSelf(), !tutorial);
  }
}

TEST_F(ClockFixture, CampfireHoldAndResume) {
  world.Frames(2, 0.1f);
  clock->PauseDayCycle();
  const float held = clock->TimeOfDay;
  world.Advance(30, 0.1f);
  EXPECT_FLOAT_EQ(clock->TimeOfDay, held);
  EXPECT_TRUE(fired.empty());
  clock->ResumeDayCycle();
  RunUntilFired("day", 10);
  EXPECT_EQ(fired, std::vector<std::string>{"day"});
}

TEST_F(ClockFixture, WithoutPresetNothingMoves) {
  clock->Preset = nullptr;
  world.Advance(20, 0.1f);
  EXPECT_FLOAT_EQ(clock->TimeOfDay, T::kStartHour);
  EXPECT_TRUE(fired.empty());
  // A sleep asked of it lights nothing, and still hands the sleeper back.
  q.hub->SleepingCam->SetActive(true);
  clock->Sleep();
  RunUntil([&] { return world.Logged("Sleep finished"); }, 60);
  EXPECT_FALSE(q.hub->SleepingCam->ActiveSelf());
}

// The phase table with narrowed intervals: night, both ramps and midday.
TEST_F(ClockFixture, SunFollowsThePhasesOfTheDay) {
  clock->morningInterval = {0.25f, 0.4f};
  clock->afterNoonInterval = {0.6f, 0.75f};
  clock->lightIntensity = {0.1f, 1.3f};
  clock->shadowStrength = 0.8f;
  clock->IsShadowChangeOn = true;
  struct Case {
    float t, intensity, shadow;
  };
  const Case cases[] = {
      {0.1f, 0.1f, 0}, {0.325f, 0.7f, 0.4f}, {0.5f, 1.3f, 0.8f}, {0.7f, 0.5f, 0.8f / 3}, {0.9f, 0.1f, 0}};
  world.Frames(1);
  for (const Case& c : cases) {
    clock->UpdateLighting(c.t);
    EXPECT_NEAR(sun->intensity, c.intensity, 1e-4f) << c.t;
    EXPECT_NEAR(sun->shadowStrength, c.shadow, 1e-4f) << c.t;
  }
  // The sun's heading stays put while its pitch goes round past the zenith.
  clock->UpdateLighting(0.7f);
  const glm::vec3 down = sun->Owner().transform.Forward();
  EXPECT_NEAR(down.y, -std::sin(glm::radians(0.7f * 360 - 90)), 1e-3f);
  clock->UpdateLighting(0.3f);
  const glm::vec3 morning = sun->Owner().transform.Forward();
  EXPECT_LT(glm::dot(glm::vec2(down.x, down.z), glm::vec2(morning.x, morning.z)), 0);  // east, then west
  EXPECT_NEAR(world->Get<ember::RenderSettings>().ambientColor.r, 0.1f + 0.8f * 0.6f, 1e-3f);
}

}  // namespace
