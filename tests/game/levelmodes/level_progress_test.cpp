/*
 * Drives the hub's GameManager through wins, fails, coin changes and the mission picker, and reads
 * the results back from the panels, the time scale and the prefs. A LevelScene supplies the saved
 * numbers and the level list, then a test calls hub methods directly. Wins and fails show their
 * panel only after a delay, so those tests step the world's time before they look. Level numbers
 * are zero-based, so a list of five ends at level 4.
 */
#include "engine/ui/text.h"
#include "support/hub_scene.h"

namespace ember {
namespace {

/// The hub scene with a level list of `levels` entries and the two end panels.
struct LevelScene {
  // Declared before the scene because members are built in order and destroyed in reverse: the
  // world exists when the scene is made from it and outlives the scene.
  test::TestWorld t;
  std::unique_ptr<test::HubScene> scene;
  explicit LevelScene(int levels, int unlocked = 0, int current = 0, int coins = 0) {
    scene = std::make_unique<test::HubScene>(
        t, test::HubScene::Options{.prefs =
                                       [=](Prefs& p) {
                                         p.SetInt("FirstPlay", 1);
                                         p.SetInt("UnlockLevel", unlocked);
                                         p.SetInt("CurrentLevel", current);
                                         p.SetInt("Coins", coins);
                                       },
                                   .setup =
                                       [this, levels](GameManager& hub) {
                                         for (int i = 0; i < levels; ++i)
                                           hub.Levels.push_back(t->CreateObject("Level"));
                                         hub.LevelCompletePnl = t->CreateObject("LevelCompletePnl");
                                         hub.LevelFailePnl = t->CreateObject("LevelFailePnl");
                                         // Both panels start hidden, so finding one active later
                                         // proves that the hub showed it.
                                         hub.LevelCompletePnl->SetActive(false);
                                         hub.LevelFailePnl->SetActive(false);
                                       }});
  }
  GameManager& hub() { return scene->hub(); }
  Prefs& prefs() { return scene->prefs(); }
};

TEST(LevelProgress, AWinUnlocksOnlyFromTheFrontierAndTheLastLevelWrapsToTheFirst) {
  struct Case {
    const char* name;
    int levels, unlocked, current;
    int unlockedAfter, currentAfter, nextLevel;
  };
  // CurrentLevel is first stored as the level before the next one, and NextOnWIn then adds one.
  // Winning level 4 of 5 therefore stores -1, which becomes 0, while UnlockLevel stays at 4
  // because there is no level 5 to open.
  const Case cases[] = {
      {"the frontier level unlocks the next", 5, 2, 2, 3, 2, 3},
      {"an earlier level unlocks nothing", 5, 3, 1, 3, 1, 2},
      {"the last level wraps", 5, 4, 4, 4, -1, 0},
      {"a single level always wraps", 1, 0, 0, 0, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelScene s(c.levels, c.unlocked, c.current);
    s.hub().WintheGame(1);
    // The win was given a delay of 1 second: at 0.9 the panel must still be hidden, and at 1.1 it
    // must be up with time stopped.
    s.t.Advance(0.9f, 0.05f);
    EXPECT_FALSE(s.hub().LevelCompletePnl->ActiveSelf());
    s.t.Advance(0.2f, 0.05f);
    EXPECT_TRUE(s.hub().LevelCompletePnl->ActiveSelf());
    EXPECT_EQ(s.t->time.timeScale, 0);
    EXPECT_EQ(s.prefs().GetInt("UnlockLevel"), c.unlockedAfter);
    EXPECT_EQ(s.prefs().GetInt("CurrentLevel"), c.currentAfter);
    s.hub().NextOnWIn();
    EXPECT_EQ(s.prefs().GetInt("CurrentLevel"), c.nextLevel);
    EXPECT_EQ(s.prefs().GetInt("ToGame"), 1);
  }
}

TEST(LevelProgress, AFailStopsTimeAndShowsItsPanelWithoutTouchingTheSave) {
  LevelScene s(5, 2, 2);
  s.hub().FailtheGame(1.5f);
  s.t.Advance(1.6f, 0.05f);
  EXPECT_TRUE(s.hub().LevelFailePnl->ActiveSelf());
  EXPECT_FALSE(s.hub().LevelCompletePnl->ActiveSelf());
  EXPECT_EQ(s.t->time.timeScale, 0);
  EXPECT_EQ(s.prefs().GetInt("UnlockLevel"), 2);
  EXPECT_EQ(s.prefs().GetInt("CurrentLevel"), 2);
}

TEST(LevelProgress, CoinsRiseByAHundredAndFallByFiftyBelowZero) {
  LevelScene s(3, 0, 0, 20);
  s.hub().DecreaseCoin();
  // 20 - 50 = -30: the balance is not held at zero, and the next gain starts from the debt, -30 +
  // 100 = 70.
  EXPECT_EQ(s.prefs().GetInt("Coins"), -30);
  s.hub().IncreaseCoin();
  EXPECT_EQ(s.prefs().GetInt("Coins"), 70);
}

TEST(LevelProgress, TheMissionPickerShowsTheChosenMission) {
  LevelScene s(3);
  GameManager& hub = s.hub();
  hub.DriveBtn = s.t->CreateObject("DriveBtn");
  hub.MissionSeelection = s.t->CreateObject("MissionSeelection");
  hub.MissionobjectivePnl = s.t->CreateObject("MissionobjectivePnl");
  hub.MissionSeelection->SetActive(false);
  hub.MissionobjectivePnl->SetActive(false);
  hub.MissionObjTxt = s.t->CreateObject("Objective").AddComponent<Text>();
  hub.missionrewardtxt = s.t->CreateObject("Reward").AddComponent<Text>();
  hub.MissionObjectives = {"Tow the van", "Deliver the car"};
  hub.MissionRewards = {150, 400};
  hub.MissionSelectionScreen();
  EXPECT_FALSE(hub.DriveBtn->ActiveSelf());
  EXPECT_TRUE(hub.MissionSeelection->ActiveSelf());
  // The index picks from both lists at once, so objectives and rewards must keep the same order: 1
  // gives "Deliver the car" and 400.
  hub.MissionSelect(1);
  EXPECT_TRUE(hub.MissionobjectivePnl->ActiveSelf());
  EXPECT_EQ(hub.MissionObjTxt->GetText(), "Deliver the car");
  EXPECT_EQ(hub.missionrewardtxt->GetText(), "400");
}

}  // namespace
}  // namespace ember
