/*
 * Checks how the hub reacts as nights and days pass: looks and day count, milestones, the night
 * monster, the opening, rescue sets and sleep. DayScene builds a hub with the pieces these
 * reactions touch, taking the stored preferences a test wants at construction. A test then calls
 * NightEnters, DayCame or Sleep itself, or lets a bound clock call the first two. Game time is
 * stepped by the tests, mostly in frames of 0.1 s, so each wait is checked a little before and
 * after it is due. Results are read from hub fields, stored keys, active flags and log lines.
 */
#include <gtest/gtest.h>

#include "content/forest/world_clock.h"
#include "engine/animation/timeline.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/world/lighting_manager.h"
#include "support/hub_scene.h"

namespace ember {
namespace {

using T = forest::ClockTuning;

/// A cut-scene of the given length, hidden until the hub plays it.
Ref<Timeline> HiddenScene(GameManager& hub, float seconds) {
  Object& scene = hub.GetWorld().CreateObject("CutScene");
  auto& timeline = scene.AddComponent<Timeline>();
  timeline.duration = seconds;
  scene.SetActive(false);
  return timeline;
}

/// The hub with its day pieces: a banner, the two notices, the fade and the
/// sleeping camera, two day-and-night meshes, three rescue sets with posters,
/// and (when asked) the forest's clock with nightfall and daybreak bound.
struct DayScene {
  // Declared before scene, which is built on it: members are destroyed in reverse order, so the
  // world outlives the hub scene.
  test::TestWorld t;
  std::unique_ptr<test::HubScene> scene;
  // Stays null unless withClock is passed; it points at a component of a world object and owns
  // nothing.
  Melvar::LightingManager* clock = nullptr;
  // One material for each look, shared by both meshes, so a test can tell the look by comparing
  // pointers. They are initialised before the constructor body, whose setup lambda puts them in
  // the hub's lists.
  std::shared_ptr<Material> day = std::make_shared<Material>(), night = std::make_shared<Material>();

  explicit DayScene(std::function<void(Prefs&)> prefs = {}, std::function<void(GameManager&)> more = {},
                    bool withClock = false) {
    scene = std::make_unique<test::HubScene>(
        t,
        test::HubScene::Options{.prefs = prefs, .setup = [&, more, withClock](GameManager& hub) {
                                  World& w = hub.GetWorld();
                                  Object& banner = w.CreateObject("DayBanner");
                                  hub.DayNumberTxt = banner.AddComponent<Text>();
                                  for (Ref<Object>* o : {&hub.MonsterError, &hub.NightSLeepError, &hub.FadeScreen,
                                                         &hub.SleepingCam, &hub.ItemsList}) {
                                    *o = w.CreateObject("DayPiece");
                                    (*o)->SetActive(false);
                                  }
                                  // The loop above hides all five pieces, but the item bar is on
                                  // in normal play, and the opening's test can only see it being
                                  // hidden if it starts shown.
                                  hub.ItemsList->SetActive(true);
                                  hub.Player = w.CreateObject("Rig");
                                  for (int i = 0; i < 2; ++i) {
                                    // The three lists run in parallel: mesh i has its day look in
                                    // DayMats[i] and its night look in NightMats[i].
                                    hub.MeshesToCHange.push_back(w.CreateObject("Glass").AddComponent<MeshRenderer>());
                                    hub.DayMats.push_back(day);
                                    hub.NightMats.push_back(night);
                                  }
                                  for (int i = 0; i < 3; ++i) {
                                    Object& set = w.CreateObject("Set");
                                    set.SetActive(false);
                                    hub.ChildSavingSets.push_back(set);
                                    Object& poster = w.CreateObject("Poster");
                                    // The order of creation matters: Set() reads child 0 as the
                                    // rescued look and child 1 as the missing look.
                                    w.CreateObject("Rescued", &poster);
                                    w.CreateObject("Missing", &poster);
                                    hub.ChildernPosters.push_back(poster);
                                  }
                                  // The clock comes before the test's own additions, so those find
                                  // DaySystem already filled in.
                                  if (withClock) AddClock(hub);
                                  if (more) more(hub);
                                }});
  }
  void AddClock(GameManager& hub) {
    clock = &hub.GetWorld().CreateObject("Clock").AddComponent<Melvar::LightingManager>();
    forest::TuneClock(*clock);
    clock->Preset = std::make_shared<Melvar::LightingPreset>();
    clock->SunDirectionalLight = hub.GetWorld().CreateObject("Sun").AddComponent<Light>();
    // Set after TuneClock, so these two intervals are the ones that hold whatever the tuning wrote
    // there.
    clock->morningInterval = {0.24f, 0.36f};
    clock->afterNoonInterval = {0.66f, 0.76f};
    Ref<GameManager> self = hub;
    // The first entry names std::pair so that the element type can be deduced; the second, in bare
    // braces, takes the same type.
    for (auto [hour, call] :
         {std::pair{T::kNightFallHour, &GameManager::NightEnters}, {T::kDaybreakHour, &GameManager::DayCame}}) {
      Melvar::EventInfo e;
      e.Time = hour;
      // The handler runs long after this function has returned, so it keeps its own copies of the
      // Ref and the member pointer instead of references to locals.
      e.Event.push_back([self, call = call] { (self.Get()->*call)(); });
      clock->events.push_back(e);
    }
    hub.DaySystem = *clock;
  }
  GameManager& hub() { return scene->hub(); }
  Prefs& prefs() { return scene->prefs(); }
  bool Shown(const Ref<Object>& o) const { return o->ActiveSelf(); }
  /// Whether set k is shown, and its poster's rescued and missing looks.
  std::string Set(int k) {
    // Both poster looks are reported, so "shown missing" also proves that the rescued look is off;
    // with both on, the text would be "shown rescued missing".
    GameManager& h = hub();
    const Object& poster = *h.ChildernPosters[k];
    return std::string(h.ChildSavingSets[k]->ActiveSelf() ? "shown" : "hidden") +
           (poster.Child(0)->ActiveSelf() ? " rescued" : "") + (poster.Child(1)->ActiveSelf() ? " missing" : "");
  }
  int Logged(const std::string& fragment) const {
    int n = 0;
    // The comparison adds 0 or 1, so a line that holds the fragment twice still counts once.
    for (const std::string& line : t.Lines()) n += line.find(fragment) != std::string::npos;
    return n;
  }
  template <class F>
  float RunUntil(F done, float limit) {
    // Returns the game seconds stepped. The condition is tested before each frame, so one that
    // already holds gives 0 and steps nothing. Reaching the limit raises no failure, so the caller
    // has to check the condition or the returned time.
    float s = 0;
    for (; !done() && s < limit; s += 0.1f) t.Frames(1, 0.1f);
    return s;
  }
};

TEST(DayEvents, NightfallAndDaybreakSwapLooksAndCountDays) {
  DayScene d([](Prefs& p) { p.SetInt("FirstPlay", 1); });
  GameManager& hub = d.hub();
  EXPECT_FALSE(d.Shown(hub.DayNumberTxt->Owner()));
  hub.NightEnters();
  EXPECT_TRUE(hub.IsNight);
  EXPECT_EQ(hub.MeshesToCHange[1]->material, d.night);
  // Set by hand so that daybreak has something to clear; otherwise the check below would pass
  // without DayCame doing anything.
  hub.HaveSpawned = true;
  hub.DayCame();
  EXPECT_FALSE(hub.IsNight);
  EXPECT_FALSE(hub.HaveSpawned);
  EXPECT_EQ(hub.MeshesToCHange[0]->material, d.day);
  EXPECT_EQ(d.prefs().GetInt("Day"), 1);
  EXPECT_EQ(hub.DayNumberTxt->text, "DAY 1");
  EXPECT_TRUE(d.Shown(hub.DayNumberTxt->Owner()));
}

TEST(DayEvents, MilestonesOfTheSecondThirdAndSeventhDay) {
  // Day is stored as 1, so the first DayCame makes it day 2, the second day 3, the loop days 4 to
  // 6 and the last call day 7.
  DayScene d(
      [](Prefs& p) {
        p.SetInt("FirstPlay", 1);
        p.SetInt("Day", 1);
      },
      [](GameManager& hub) { hub.Monster2Scene = HiddenScene(hub, 4); });
  GameManager& hub = d.hub();
  hub.DayCame();
  // Gives the typed text time to reach its last letter before it is compared.
  d.t.Advance(4, 0.1f);
  EXPECT_EQ(d.hub().Typer->Currenttext, "Craft your Tourch Light For Night Survival");
  hub.DayCame();
  EXPECT_EQ(d.prefs().GetInt("AllowSaving"), 1);
  EXPECT_EQ(d.Set(0), "shown missing");
  EXPECT_EQ(d.Set(1), "hidden missing");  // untouched until its turn
  for (int day = 4; day <= 6; ++day) hub.DayCame();
  EXPECT_EQ(d.prefs().GetInt("Monster2"), 0);
  hub.DayCame();  // day 7: the owl's scene, with the set in view put away meanwhile
  EXPECT_EQ(d.prefs().GetInt("Monster2"), 1);
  // The scene's effects are looked at two frames after daybreak, while its 4 s are still running.
  d.t.Frames(2, 0.1f);
  EXPECT_TRUE(hub.Shield);
  EXPECT_TRUE(d.Shown(hub.Monster2Scene->Owner()));
  EXPECT_FALSE(d.Shown(hub.Player));
  EXPECT_EQ(d.Set(0), "hidden missing");
  // Six seconds outlast the 4 s scene and leave time for the message typed after it.
  d.t.Advance(6, 0.1f);
  EXPECT_FALSE(hub.Shield);
  EXPECT_FALSE(d.Shown(hub.Monster2Scene->Owner()));
  EXPECT_TRUE(d.Shown(hub.Player));
  EXPECT_EQ(d.Set(0), "shown missing");
  // Set 1 was hidden before the scene, so the restoring must bring back just what was in view and
  // not every set.
  EXPECT_EQ(d.Set(1), "hidden missing");
  EXPECT_EQ(d.hub().Typer->Currenttext, "The Owl Monster Will Haunt You in the Night Be Careful");
}

// Six seconds out of the camp at night bring one monster, and no second that
// night; stepping back in during the wait calls it off.
TEST(DayEvents, NightMonsterComesSixSecondsAfterThePlayerLeavesTheCamp) {
  DayScene d([](Prefs& p) {
    p.SetInt("FirstPlay", 1);
    // Unlocks a monster; without this key the wait ends in "No monsters enabled", as the next test
    // shows.
    p.SetInt("Monster1", 1);
  });
  GameManager& hub = d.hub();
  hub.IsSafe = true;
  hub.NightEnters();
  d.t.Advance(10, 0.1f);
  EXPECT_FALSE(hub.isSpawningRoutineRunning);
  hub.IsSafe = false;
  d.t.Advance(3, 0.1f);
  EXPECT_TRUE(hub.isSpawningRoutineRunning);
  hub.IsSafe = true;
  // 3 s outside and 3.5 s inside make 6.5 s, past the six-second mark, so a wait that had not been
  // called off would have sent its monster by now.
  d.t.Advance(3.5f, 0.1f);
  EXPECT_FALSE(hub.HaveSpawned);
  EXPECT_FALSE(d.Shown(hub.MonsterError));
  hub.IsSafe = false;
  // The wait starts from zero again: nothing at 5.8 s, a monster by 6.2 s.
  d.t.Advance(5.8f, 0.1f);
  EXPECT_FALSE(hub.HaveSpawned);
  d.t.Advance(0.4f, 0.1f);
  EXPECT_TRUE(hub.HaveSpawned);
  EXPECT_TRUE(d.Shown(hub.MonsterError));
  // The player is still outside, with time for three more waits, yet the log must hold a single
  // spawn.
  d.t.Advance(20, 0.1f);
  EXPECT_FALSE(hub.isSpawningRoutineRunning);
  EXPECT_EQ(d.Logged("SPAWNED ENEMY FROM HERE"), 1);
}

TEST(DayEvents, WithNoMonsterUnlockedTheCheckRepeatsAndSendsNone) {
  DayScene d([](Prefs& p) { p.SetInt("FirstPlay", 1); });
  GameManager& hub = d.hub();
  hub.NightEnters();
  // Checks fall at about 6 s and 12 s, so 13 s gives two log lines; a third would come at about 18
  // s.
  d.t.Advance(13, 0.1f);
  EXPECT_EQ(d.Logged("No monsters enabled"), 2);
  EXPECT_FALSE(hub.HaveSpawned);
  EXPECT_FALSE(d.Shown(hub.MonsterError));
}

TEST(DayEvents, TheOpeningHidesTheItemBarThenGivesTheFirstObjective) {
  // FirstPlay is left unset here, which makes this a first game with the tutorial on.
  DayScene d({}, [](GameManager& hub) { hub.StartScene = HiddenScene(hub, 3); });
  GameManager& hub = d.hub();
  ASSERT_TRUE(hub.IsTutorial);
  d.t.Frames(2, 0.1f);
  EXPECT_TRUE(d.Shown(hub.StartScene->Owner()));
  EXPECT_FALSE(d.Shown(hub.ItemsList));
  // Unlike the owl's scene on day 7, the opening leaves the player object shown.
  EXPECT_TRUE(d.Shown(hub.Player));
  EXPECT_TRUE(d.Shown(hub.levelManager->arrows[0]));
  d.t.Advance(5, 0.1f);
  EXPECT_FALSE(d.Shown(hub.StartScene->Owner()));
  EXPECT_TRUE(d.Shown(hub.ItemsList));
  EXPECT_TRUE(d.Shown(hub.levelManager->arrows[0]));
  EXPECT_EQ(d.hub().Typer->Currenttext, "Chop trees, collect wood, and ignite the fire");
}

// At a restart the rescued sets show as rescued and the next one shows at
// once; past the last set nothing more appears.
TEST(DayEvents, RescueSetsAtGameStart) {
  struct Case {
    // Works as a zero-based index of the next set to rescue, while the stored keys count from one:
    // with 1 saved, "Set1" marks Set(0) as rescued and Set(1) is the one on offer. Both 3 and 7
    // lie past the last index, 2.
    int currentSave;
    std::vector<int> rescued;
    std::vector<std::string> sets;
  };
  const Case cases[] = {
      {1, {1}, {"shown rescued", "shown missing", "hidden missing"}},
      {3, {1, 2, 3}, {"shown rescued", "shown rescued", "shown rescued"}},
      {7, {}, {"hidden missing", "hidden missing", "hidden missing"}},
  };
  for (const Case& c : cases) {
    DayScene d([&](Prefs& p) {
      p.SetInt("FirstPlay", 1);
      p.SetInt("AllowSaving", 1);
      p.SetInt("CurrentSave", c.currentSave);
      for (int k : c.rescued) p.SetInt("Set" + std::to_string(k), 1);
    });
    for (int k = 0; k < 3; ++k) EXPECT_EQ(d.Set(k), c.sets[k]) << "set " << k + 1 << ", saved " << c.currentSave;
  }
}

TEST(DayEvents, SleepingByDayOnlySaysSo) {
  DayScene d([](Prefs& p) { p.SetInt("FirstPlay", 1); });
  d.hub().Sleep();
  d.t.Advance(4, 0.1f);
  EXPECT_TRUE(d.Shown(d.hub().NightSLeepError));
  EXPECT_TRUE(d.Shown(d.hub().Player));
  EXPECT_FALSE(d.Shown(d.hub().FadeScreen));
}

// The clock's fast-forwards at 10 frames a second: sleeping in the evening runs
// on through midnight, so daybreak comes on the way, and the night routine from
// the morning brings nightfall; the night flag agrees with the sky each time.
TEST(DayEvents, SleepAndTheNightRoutineKeepTheNightFlagWithTheSky) {
  DayScene d([](Prefs& p) { p.SetInt("FirstPlay", 1); }, {}, true);
  GameManager& hub = d.hub();
  Melvar::LightingManager& clock = *d.clock;
  // The hour test keeps the start of sleep before midnight, since the night flag alone would also
  // hold in the small hours. The assertion after it catches a run that merely hit the limit.
  d.RunUntil([&] { return hub.IsNight && clock.TimeOfDay > 20; }, 400);
  ASSERT_TRUE(hub.IsNight);
  EXPECT_GT(clock.skyboxParam, 0.99f);
  hub.Sleep();
  d.t.Frames(2, 0.1f);
  EXPECT_TRUE(d.Shown(hub.FadeScreen));
  EXPECT_TRUE(d.Shown(hub.SleepingCam));
  EXPECT_FALSE(d.Shown(hub.Player));
  // The player object is hidden while asleep, so its return marks the waking, and RunUntil gives
  // how long the sleep took.
  const float slept = d.RunUntil([&] { return d.Shown(hub.Player); }, 60);
  EXPECT_LT(slept, 30);
  EXPECT_FALSE(hub.IsNight);
  // Exactly one daybreak was crossed on the way from evening to 14:00.
  EXPECT_EQ(d.prefs().GetInt("Day"), 1);
  EXPECT_FLOAT_EQ(clock.TimeOfDay, 14);
  EXPECT_LT(clock.skyboxParam, 0.01f);
  EXPECT_FALSE(d.Shown(hub.FadeScreen));
  EXPECT_FALSE(d.Shown(hub.SleepingCam));

  d.t.Advance(5, 0.1f);
  clock.NightRoutine();
  // The routine's log line is the sign that it has ended; the hour alone could match while it
  // still runs.
  d.RunUntil([&] { return d.t.Logged("NightRoutine finished"); }, 60);
  EXPECT_TRUE(hub.IsNight);
  // From the afternoon the clock runs past nightfall and midnight to 1:00 and stops short of
  // daybreak, which is why Day stays at 1.
  EXPECT_FLOAT_EQ(clock.TimeOfDay, 1);
  EXPECT_GT(clock.skyboxParam, 0.99f);
  EXPECT_EQ(d.prefs().GetInt("Day"), 1);  // nightfall once, no daybreak on the way
}

}  // namespace
}  // namespace ember
