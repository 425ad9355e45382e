/*
 * Plays the checkpoint levels on a simulated clock and compares what the player would see and what
 * the level has counted. A CheckpointScene builds a level with a queue of people whose infection
 * each test sets; CallAndWait brings one forward, SavePath or KillPath decides, and the coins,
 * counters and notices are read back. Time moves when a test asks for it, so many checks come in
 * pairs, one shortly before a deadline and one shortly after. Tests that need the hand tools place
 * them through the scene's setup hook, before the first person is called.
 */
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/levelmodes/cloth_scan_beam.h"
#include "game/levelmodes/cloth_scaner.h"
#include "game/levelmodes/level_choice.h"
#include "game/levelmodes/therma_meter.h"
#include "support/checkpoint_scene.h"

namespace ember {
namespace {

using test::CheckpointScene;

// The display colours the thermometer tests tell apart: green for a person who is not infected,
// red for one who is, yellow while there is no reading.
const Color kGreen{0, 1, 0, 1};
const Color kRed{1, 0, 0, 1};
// 235/255 and 4/255 written out as floats, because the colour is compared by equality and not
// within a tolerance.
const Color kYellow{1, 0.92156863f, 0.015686275f, 1};

// Runs the four pairings of decision and truth. A right decision pays 100 coins; a wrong one costs
// 50 and raises WrongCount. Counted from the press, the notice is still hidden at 0.9 s and up at
// 1.1 s, the line has moved on by 3.1 s, and the notice is gone at 5.1 s.
TEST(Checkpoint, EachDecisionIsJudgedAgainstTheHiddenTruthASecondAfterThePress) {
  struct Case {
    const char* name;
    bool save, infected;
    // A pointer to the notice this row expects, applied to the hub with .* below. It lets one loop
    // check four different fields without a switch.
    Ref<Object> CheckpointFields::*mark;
    // wrong is the level's own WrongCount; kills, saves and wrongs are the counters in its rules.
    // A wrong decision shows in wrongs and adds to neither kills nor saves.
    int coins, wrong, kills, saves, wrongs;
  };
  const Case cases[] = {
      {"infected taken away", false, true, &CheckpointFields::killedInfected, 100, 0, 1, 0, 0},
      {"healthy taken away", false, false, &CheckpointFields::Killedwrong, -50, 1, 0, 0, 1},
      {"infected let through", true, true, &CheckpointFields::SavedWrong, -50, 1, 0, 0, 1},
      {"healthy let through", true, false, &CheckpointFields::survivor, 100, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld t;
    // The second person is never called. He keeps the line from running empty, so the call button
    // comes back instead of the level ending.
    CheckpointScene s(t, {.level = 3, .queue = {{.infected = c.infected}, {}}});
    s.CallAndWait();
    EXPECT_TRUE(s.Shown(s.hub().DecisionBtn));
    EXPECT_EQ(s.level().CurrentAi.Get(), &s.person(0));
    if (c.save)
      s.hub().SavePath();
    else
      s.hub().KillPath();
    t.Advance(0.9f);
    EXPECT_FALSE(s.Shown(s.hub().AchivementPnl));
    EXPECT_TRUE(s.person(0).IsFollowing());  // the escort leads them away
    t.Advance(0.2f);
    EXPECT_TRUE(s.Shown(s.hub().*c.mark));
    EXPECT_EQ(s.prefs().GetInt("Coins"), c.coins);
    EXPECT_EQ(s.level().WrongCount, c.wrong);
    const RulesSetter& rules = *s.level().Rules;
    EXPECT_EQ(rules.CurrentKill, c.kills);
    EXPECT_EQ(rules.CurrentSave, c.saves);
    EXPECT_EQ(rules.CurrentWrong, c.wrongs);
    EXPECT_EQ(rules.currentCheck, 1);
    EXPECT_EQ(s.level().CurrentSurvivor, 1);
    t.Advance(2);
    EXPECT_EQ(s.level().Ais.size(), 1u);
    EXPECT_TRUE(s.Shown(s.hub().CallBtn));
    t.Advance(2);
    EXPECT_FALSE(s.Shown(s.hub().AchivementPnl));  // the result closes 4 s after it showed
  }
}

// Follows three people through one level: a healthy one shot in line, an infected one let through,
// a healthy one let through. WrongCount goes 1, 2 and stays there, while CurrentSurvivor goes 1,
// 2, 3 whatever the outcome.
TEST(Checkpoint, EachPersonIsCountedOnceAndAShotOneCostsNobodyHisTurn) {
  test::TestWorld t;
  CheckpointScene s(t, {.level = 3, .queue = {{}, {.infected = true}, {}}});
  // The first person is shot before the call: counted, but no coins taken.
  s.person(0).DmgAi(10);
  EXPECT_TRUE(s.Shown(s.hub().Killedwrong));
  EXPECT_EQ(s.prefs().GetInt("Coins"), 0);
  EXPECT_EQ(s.level().CurrentSurvivor, 1);
  EXPECT_EQ(s.level().WrongCount, 1);
  // The first has left the line, though person(i) still counts from the original queue: the next
  // one called is person(1).
  ASSERT_EQ(s.level().Ais.size(), 2u);

  // The second is let through, twice over, and shot while led away: the
  // first decision alone counts, and the third keeps his turn.
  t.Advance(5);
  s.CallAndWait();
  EXPECT_EQ(s.level().CurrentAi.Get(), &s.person(1));
  s.hub().SavePath();
  s.hub().SavePath();
  // Half a second falls inside the one-second wait before the decision is judged, so the shot
  // arrives while that decision is still pending.
  t.Advance(0.5f);
  s.person(1).DmgAi(10);
  t.Advance(3);
  EXPECT_EQ(s.level().CurrentSurvivor, 2);
  EXPECT_EQ(s.level().WrongCount, 2);  // an infected person let through
  // One check for the shot and one for the decision. The second press and the shot on the way out
  // would each make this 3 if they were counted.
  EXPECT_EQ(s.level().Rules->currentCheck, 2);
  EXPECT_EQ(s.prefs().GetInt("Coins"), -50);
  ASSERT_EQ(s.level().Ais.size(), 1u);
  EXPECT_EQ(s.level().Ais.front().Get(), &s.person(2));

  // The last, then the level ends: 1 s, the last talk, 5.3 s, the win.
  s.CallAndWait();
  s.hub().SavePath();
  // Times from the press: the last talk is not up at 1.9 s but is at 2.1 s, and the win panel is
  // hidden at 8.2 s and shown at 8.4 s.
  t.Advance(1.9f);
  EXPECT_EQ(s.level().CurrentSurvivor, 3);
  EXPECT_EQ(s.Talks(), std::vector<int>{0});  // level 3 opens with its first talk
  t.Advance(0.2f);
  // The talk list holds what is current, not a history: the opening 0 has been replaced by 5.
  EXPECT_EQ(s.Talks(), std::vector<int>{5});
  t.Advance(6.1f);
  EXPECT_FALSE(s.Shown(s.hub().LevelCompletePnl));
  t.Advance(0.2f);
  EXPECT_TRUE(s.Shown(s.hub().LevelCompletePnl));
  // Nothing for the shot, 50 lost on the infected person, 100 gained on the last: 0 - 50 + 100 =
  // 50.
  EXPECT_EQ(s.prefs().GetInt("Coins"), 50);
}

// Both presses come with nobody at the checkpoint. The 4 s wait outlasts the judgement at 1 s and
// the line moving on by 3.1 s, so a decision wrongly taken would have shown in CurrentSurvivor.
TEST(Checkpoint, AnEmptyQueueCallsNobody) {
  test::TestWorld t;
  CheckpointScene s(t, {.level = 3});
  EXPECT_TRUE(s.Shown(s.hub().CallBtn));
  EXPECT_EQ(s.Talks(), std::vector<int>{0});
  s.hub().CallPerson();
  s.hub().KillPath();
  t.Advance(4);
  EXPECT_TRUE(s.Shown(s.hub().CallBtn));
  EXPECT_EQ(s.level().CurrentSurvivor, 0);
}

TEST(Checkpoint, PeopleFaceTheWayTheyWalkAndTheDeskWhileTheyStand) {
  test::TestWorld t;
  const glm::vec3 desk(3, 0, 4);  // where the level puts the player, beside the checkpoint spot
  CheckpointScene s(t, {.queue = {{}, {}}, .setup = [desk](GameManager&, LevelHandler& level) {
                          level.PlayerPos[0]->transform.SetPosition(desk);
                        }});
  // Yaw in degrees from +z towards +x: a step along -z gives 180 and a step along +x gives 90, the
  // two fixed angles expected below.
  auto yaw = [](const glm::vec3& d) { return glm::degrees(std::atan2(d.x, d.z)); };
  auto facing = [&](size_t i) { return yaw(s.person(i).Owner().transform.Forward()); };
  // Worked out from where the person stands at the moment of the call, so the same check holds
  // after he has moved.
  auto towardsDesk = [&](size_t i) { return yaw(desk - s.person(i).Owner().transform.Position()); };
  // The remainder folds the difference into -180 to 180, so angles on either side of the wrap
  // count as close: -179 against 180 differs by -359, which becomes 1 and passes the limit of 2
  // degrees.
  auto expectYaw = [](float got, float wanted) { EXPECT_NEAR(std::remainder(got - wanted, 360.0f), 0, 2); };
  t.Frames(2);
  expectYaw(facing(0), towardsDesk(0));  // in line
  expectYaw(facing(1), towardsDesk(1));
  s.hub().CallPerson();
  t.Advance(1);
  expectYaw(facing(0), 180);  // walking up the lane, along -z
  t.Advance(7);
  expectYaw(facing(0), 90);  // at the checkpoint, turned to the desk
  expectYaw(facing(1), towardsDesk(1));
}

/// The two hand tools lying at the checkpoint, as the level-2 tutorial offers them.
struct Tools {
  Ref<Object> meter, scanner;
  // Makes a tool and, at the same spot, a second object named with "Rest" added. The tool gets
  // carried about, so its way back needs a mark that does not move with it; Add finds that mark by
  // its name.
  static Object& Tool(World& w, const std::string& name, const glm::vec3& at) {
    Object& tool = w.CreateObject(name);
    tool.transform.SetPosition(at);
    tool.AddComponent<BoxCollider>().size = glm::vec3(0.2f);
    tool.AddComponent<Rigidbody>().isKinematic = true;
    Object& rest = w.CreateObject(name + "Rest");
    rest.transform.SetPosition(at);
    return tool;
  }
  void Add(World& w, LevelHandler& level) {
    Object& m = Tool(w, "Temperature", {1, 1, 3});
    ThermaMeter& thermo = m.AddComponent<ThermaMeter>();
    thermo.Meter = m.AddComponent<MeshRenderer>();
    // The material is made here because Colour reads the reading off it.
    thermo.Meter->material = std::make_shared<Material>();
    thermo.OrigPos = *w.Find("TemperatureRest");
    Object& c = Tool(w, "Scanner", {-1, 1, 3});
    ClothScaner& beam = c.AddComponent<ClothScaner>();
    beam.Render = w.CreateObject("Beam", &c);
    beam.Render->AddComponent<ClothScanBeam>();
    // Hidden at first, so that seeing the beam later means the scanner has switched it on.
    beam.Render->SetActive(false);
    beam.OrigPos = *w.Find("ScannerRest");
    // Both colliders start disabled. The tutorial enables each when its turn comes, which is what
    // the test of level 2 looks for.
    for (Object* tool : {&m, &c}) tool->GetComponent<Collider>()->SetEnabled(false);
    meter = m;
    scanner = c;
    level.Meter = m;
    level.Scanner = c;
  }
  Color Colour() const { return meter->GetComponent<MeshRenderer>()->material->color; }
};

// Walks the whole of level 2 in order: opening talk, call, thermometer, scanner, decision. Each
// stage is reached from the one before, so the waits cannot be reordered, and the talk number
// rises from 0 to 4 as a check on the stage.
TEST(Checkpoint, TheTutorialLeadsThroughBothToolsAndOffersOnlyASaveAtFirst) {
  test::TestWorld t;
  Tools tools;
  CheckpointScene s(t, {.level = 2, .queue = {{}, {}}, .setup = [&](GameManager&, LevelHandler& level) {
                          tools.Add(t.world(), level);
                        }});
  GameManager& hub = s.hub();
  LevelHandler& level = s.level();
  EXPECT_FALSE(level.TutorialDone);
  EXPECT_TRUE(s.Shown(hub.ZombiBunker));
  t.Advance(2.1f);
  EXPECT_EQ(s.Talks(), std::vector<int>{0});
  // The call button is held back while the opening talk runs and is there 10.1 s after the start.
  EXPECT_FALSE(s.Shown(hub.CallBtn));
  t.Advance(8);
  ASSERT_TRUE(s.Shown(hub.CallBtn));

  s.CallAndWait();
  EXPECT_EQ(s.Talks(), std::vector<int>{1});
  EXPECT_TRUE(s.Shown(level.Arrows[0]));
  EXPECT_TRUE(tools.meter->GetComponent<Collider>()->Enabled());

  level.MoveObjectInHand(*tools.meter);
  t.Advance(1.1f);
  EXPECT_EQ(hub.CurrentHolding.Get(), tools.meter.Get());
  EXPECT_TRUE(s.Shown(hub.TempBtn));
  EXPECT_TRUE(s.Shown(level.Arrows[1]));
  EXPECT_FALSE(s.Shown(level.Arrows[0]));
  // The thermometer is still held, so this is refused with a notice and does not swap the tools.
  level.MoveObjectInHand(*tools.scanner);  // the hand is full
  EXPECT_TRUE(s.Shown(hub.handerror));

  hub.CheckTempDown();
  t.Advance(2.6f);  // half a second to the person, two to measure
  EXPECT_EQ(tools.Colour(), kGreen);
  EXPECT_FALSE(hub.CurrentHolding);  // the tutorial throws it back
  EXPECT_EQ(s.Talks(), std::vector<int>{2});
  t.Advance(9);
  EXPECT_TRUE(s.Shown(level.Arrows[2]));
  EXPECT_TRUE(tools.scanner->GetComponent<Collider>()->Enabled());

  level.MoveObjectInHand(*tools.scanner);
  t.Advance(1.1f);
  EXPECT_TRUE(s.Shown(tools.scanner->GetComponent<ClothScaner>()->Render));
  t.Advance(1.6f);           // the beam rests on the person until their clothes are read
  EXPECT_TRUE(hub.onetime);  // nothing found
  t.Advance(4.1f);
  EXPECT_FALSE(hub.CurrentHolding);
  EXPECT_EQ(s.Talks(), std::vector<int>{3});
  EXPECT_TRUE(s.Shown(hub.DecisionBtn));
  // The decision panel is up but without its kill choice, which appears once the save has been
  // made and the tutorial is done.
  EXPECT_FALSE(s.Shown(hub.KillDecision));

  hub.SavePath();
  t.Advance(3.1f);
  EXPECT_EQ(s.Talks(), std::vector<int>{4});
  EXPECT_TRUE(level.TutorialDone);
  EXPECT_TRUE(s.Shown(hub.KillDecision));
  t.Advance(3);  // both tools are back in their places by now
  EXPECT_LT(glm::distance(tools.meter->transform.Position(), glm::vec3(1, 1, 3)), 0.01f);
  EXPECT_LT(glm::distance(tools.scanner->transform.Position(), glm::vec3(-1, 1, 3)), 0.01f);
  // The green reading from the first person has been cleared on the way back.
  EXPECT_EQ(tools.Colour(), kYellow);
}

// A full reading takes 2.5 s from the press: half a second to reach the person and two to measure.
// Rows let go after that, in the middle of measuring, or before the thermometer has arrived.
TEST(Checkpoint, TheThermometerReadsTheTruthUnlessTakenAwayTooSoon) {
  struct Case {
    const char* name;
    bool infected, half;
    float releasedAfter;  // seconds from pressing measure to letting go
    Color colour;
    // halfNotice is the half-infection panel, clearSound the hub's onetime2 flag. The
    // half-infected row reads green yet gets the notice in place of the clear signal.
    bool halfNotice, clearSound;
  };
  const Case cases[] = {
      {"infected", true, false, 2.7f, kRed, false, false},
      {"healthy", false, false, 2.7f, kGreen, false, true},
      {"half-infected but healthy", false, true, 2.7f, kGreen, true, false},
      {"let go after a second", true, false, 1.0f, kYellow, false, false},
      {"a quick tap measures by itself", true, false, 0.1f, kRed, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld t;
    Tools tools;
    CheckpointScene s(t, {.level = 3,
                          .queue = {{.infected = c.infected, .half = c.half}},
                          .setup = [&](GameManager&, LevelHandler& level) { tools.Add(t.world(), level); }});
    s.CallAndWait();
    s.level().MoveObjectInHand(*tools.meter);
    t.Advance(1.1f);
    // Gives every row the same known colour to start from, so a red or green at the end comes from
    // this reading.
    tools.meter->GetComponent<ThermaMeter>()->Yellow();
    s.hub().CheckTempDown();
    t.Advance(c.releasedAfter);
    s.hub().MeasureReleased();
    // Tops every row up to 3.3 s after the press, for example 1.0 + 2.3 or 0.1 + 3.2, so all are
    // compared at the same moment.
    t.Advance(3.3f - c.releasedAfter);
    EXPECT_EQ(tools.Colour(), c.colour);
    EXPECT_EQ(s.Shown(s.level().HalfInfectedCanves), c.halfNotice);
    EXPECT_EQ(s.hub().onetime2, c.clearSound);
    EXPECT_FALSE(tools.meter->GetComponent<ThermaMeter>()->Measuring());
    EXPECT_EQ(s.hub().CurrentHolding.Get(), tools.meter.Get());  // back in the hand
    EXPECT_LT(glm::distance(tools.meter->transform.Position(), s.hub().pf->ThermoMeterPos->transform.Position()),
              0.01f);
  }
}

TEST(Checkpoint, ThrowingTheThermometerMidReadingStopsItAndItReturnsYellow) {
  test::TestWorld t;
  Tools tools;
  CheckpointScene s(t, {.level = 3, .queue = {{.infected = true}}, .setup = [&](GameManager&, LevelHandler& level) {
                          tools.Add(t.world(), level);
                        }});
  s.CallAndWait();
  s.hub().pf->Owner().transform.SetEulerAngles({0, 90, 0});  // facing along the lane
  s.level().MoveObjectInHand(*tools.meter);
  t.Advance(1.1f);
  const glm::quat hand = s.hub().pf->ThermoMeterPos->transform.Rotation();
  // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
  // above 0.9999 allows an angle of about 1.6 degrees.
  EXPECT_GT(std::abs(glm::dot(tools.meter->transform.Rotation(), hand)), 0.9999f);  // square in the hand
  s.hub().CheckTempDown();
  // One second into the two-second measurement.
  t.Advance(1.5f);
  s.hub().ThrowObj();
  EXPECT_FALSE(s.hub().CurrentHolding);
  EXPECT_FALSE(s.Shown(s.hub().TempBtn));
  t.Advance(2);
  // 3.5 s after the press, a full second past the point where an undisturbed reading would have
  // turned red.
  EXPECT_NE(tools.Colour(), kRed);
  t.Advance(1.2f);
  EXPECT_EQ(tools.Colour(), kYellow);
  EXPECT_LT(glm::distance(tools.meter->transform.Position(), glm::vec3(1, 1, 3)), 0.01f);
}

// The scanner stays in the hand throughout, with one person in front of it. The bar shows during
// the scan and is gone when it ends, and each result has its own sign: the onetime flag, the
// half-infection notice, or neither.
TEST(Checkpoint, TheClothScanTellsTheLevelWhatItFoundOncePerPerson) {
  struct Case {
    const char* name;
    int level;
    bool infected, half;
    bool clear, halfNotice;
    std::vector<int> talks;
  };
  const Case cases[] = {
      {"nothing found", 3, false, false, true, false, {0}},
      {"signs of a half infection", 3, false, true, false, true, {0}},
      {"an infection, told only in the tutorial", 3, true, false, false, false, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld t;
    Tools tools;
    CheckpointScene s(t, {.level = c.level,
                          .queue = {{.infected = c.infected, .half = c.half}},
                          .setup = [&](GameManager&, LevelHandler& level) { tools.Add(t.world(), level); }});
    s.CallAndWait();
    s.level().MoveObjectInHand(*tools.scanner);
    t.Advance(1.1f);
    EXPECT_TRUE(s.Shown(s.hub().ScanFillObj));  // the bar fills while the beam rests on them
    t.Advance(1.5f);
    EXPECT_FALSE(s.Shown(s.hub().ScanFillObj));
    EXPECT_EQ(s.hub().onetime, c.clear);
    EXPECT_EQ(s.Shown(s.level().HalfInfectedCanves), c.halfNotice);
    EXPECT_EQ(s.Talks(), c.talks);
    t.Advance(8);  // every notice has rested by now, and the same person is not read again
    // The flag raised for "nothing found" has dropped again, and a second scan of the same person
    // would have raised it anew.
    EXPECT_FALSE(s.hub().onetime);
    EXPECT_FALSE(s.Shown(s.hub().ScanFillObj));
  }
}

// Takes the three ways a pick-up can go: free, refused and granted. A gun in the hand is the
// player's own gun object switched on while the pick-up is switched off, so both are checked.
TEST(Checkpoint, TheFreeGunIsTheFirstOnlyAndARefusedAdLeavesThePickUpWaiting) {
  test::TestWorld t;
  CheckpointScene s(t, {.level = 5});
  GameManager& hub = s.hub();
  LevelHandler& level = s.level();
  // Without the free gun the first pick-up would go through an ad request, and nothing below would
  // hold.
  ASSERT_TRUE(level.IsFree);
  Object& first = t->CreateObject("GunPickUp");
  level.MoveObjectInHand(first);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_TRUE(hub.pf->gun->Owner().ActiveSelf());
  EXPECT_TRUE(s.Shown(hub.FireBtn));
  hub.ThrowObj();
  EXPECT_FALSE(hub.pf->gun->Owner().ActiveSelf());
  EXPECT_FALSE(s.Shown(hub.FireBtn));
  EXPECT_FALSE(first.ActiveSelf());  // a thrown gun is gone
  EXPECT_FALSE(level.IsFree);

  // No ads here: the request is answered with a refusal at once.
  Object& second = t->CreateObject("GunPickUp");
  level.MoveObjectInHand(second);
  // The pick-up is remembered and stays in the world, while the hand is empty and the request is
  // no longer pending.
  EXPECT_EQ(hub.objforgun.Get(), &second);
  EXPECT_TRUE(second.ActiveSelf());
  EXPECT_FALSE(hub.CurrentHolding);
  EXPECT_FALSE(hub.rewardedBtnClicked);

  // A granted ad hands over the gun of its kind.
  Object& pistol = t->CreateObject("PistolPickUp");
  // The waiting pick-up and its kind are set directly, since a request made here would be refused
  // before a reward could be given.
  hub.objforgun = pistol;
  hub.Pistol = true;
  hub.GiveRewardAfterAd(true);
  EXPECT_FALSE(pistol.ActiveSelf());
  EXPECT_TRUE(hub.pf->Pistol->Owner().ActiveSelf());
  EXPECT_EQ(hub.CurrentHolding.Get(), &pistol);
}

// -1 stands for the last level, so 7 levels give 6 and a single level gives 0. Other negative
// numbers go to the first level, and numbers past the end go to the last.
TEST(CheckpointLevels, TheStoredLevelIsBroughtIntoTheList) {
  const struct {
    int stored, count, expected;
  } cases[] = {{-1, 7, 6}, {0, 7, 0}, {3, 7, 3}, {7, 7, 6}, {42, 7, 6}, {-5, 7, 0}, {-1, 1, 0}};
  for (const auto& c : cases) EXPECT_EQ(LevelToPlay(c.stored, c.count), c.expected) << c.stored << " of " << c.count;
}

// Even on a first play the hub must not start a tutorial of its own or touch Axe0, and the scene
// has to come up without logging an error.
TEST(CheckpointLevels, TheHubLeavesTheForestsStartToTheForest) {
  test::TestWorld t;
  CheckpointScene s(t, {.level = 3});  // a first play: "FirstPlay" is not set
  EXPECT_FALSE(s.hub().IsTutorial);
  EXPECT_EQ(s.prefs().GetInt("Axe0"), 0);
  EXPECT_TRUE(t.Errors().empty());
}

}  // namespace
}  // namespace ember
