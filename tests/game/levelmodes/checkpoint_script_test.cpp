/*
 * Plays single levels of the checkpoint mode through their scripts: cut-scenes, talks, objective
 * steps, kills, healing, the countdown, and the win or the loss. GameManager holds the player, the
 * trigger, the car and the end panels, while LevelHandler keeps the counts of kills, survivors and
 * steps that decide what comes next. Cut-scenes and zombies go in through the setup callback,
 * because the level takes stock of them when it starts. Many results come after a delay, so tests
 * often look shortly before and shortly after the moment they are due.
 */
#include "engine/animation/timeline.h"
#include "engine/physics/collider.h"
#include "game/levelmodes/zombie_ai.h"
#include "support/checkpoint_scene.h"
#include "support/physics_scene.h"

namespace ember {
namespace {

using test::CheckpointScene;

// Makes a cut-scene with nothing in it but a length. Its object is inactive, so it does not play
// until the level switches it on.
Timeline& AddScene(World& w, const std::string& name, float seconds) {
  Object& object = w.CreateObject(name);
  object.SetActive(false);
  Timeline& scene = object.AddComponent<Timeline>();
  scene.duration = seconds;
  return scene;
}

/// A zombie standing `ahead` metres in front of the player's eyes.
ZombieAi& AddZombie(World& w, LevelHandler& level, float ahead, float health) {
  Object& body = w.CreateObject("Zombie");
  body.tag = "Enemy";
  body.transform.SetPosition({0, 1.6f, ahead});
  body.AddComponent<BoxCollider>().size = {0.6f, 1.8f, 0.4f};
  ZombieAi& zombie = body.AddComponent<ZombieAi>();
  zombie.totalHealth = health;
  // Listed here during setup, so the level finds the zombie when it starts and includes it in
  // TotalKill.
  level.Zombies.push_back(zombie);
  return zombie;
}

TEST(CheckpointScript, Level1SkippedAt20sPlaysAtOnceAndRepeatsNothingWhenTheIntroEnds) {
  test::TestWorld t;
  CheckpointScene s(t, {.level = 1, .setup = [&](GameManager& hub, LevelHandler& level) {
                          // The skip comes at 20 s, and the waits of 3.1, 16 and 41 s after it
                          // bring the clock to 80.1 s, just beyond where this intro would have
                          // ended.
                          hub.StartScene = AddScene(t.world(), "Intro", 80);
                          AddZombie(t.world(), level, 30, 30);
                          AddZombie(t.world(), level, 40, 30);
                        }});
  GameManager& hub = s.hub();
  LevelHandler& level = s.level();
  EXPECT_FALSE(s.Shown(hub.PlayerUiCanvas));
  EXPECT_TRUE(hub.StartScene->Owner().ActiveSelf());
  EXPECT_EQ(level.TotalKill, 2);
  t.Advance(20);
  // The skip button asks for an ad; the granted ad skips.
  hub.ShowRewardedAdFor("SkipVideo");
  // The purpose is set by hand, so the granted answer below has a skip to act on whatever became
  // of the request.
  hub.SkipVideo = true;
  hub.GiveRewardAfterAd(true);
  EXPECT_TRUE(level.SkipScene);
  EXPECT_FALSE(hub.StartScene->Owner().ActiveSelf());
  EXPECT_TRUE(s.Shown(hub.PlayerUiCanvas));
  EXPECT_TRUE(s.Shown(level.Zombiesobj));
  EXPECT_TRUE(s.Shown(level.KillCounter));
  EXPECT_TRUE(s.Shown(hub.FireBtn));
  EXPECT_TRUE(hub.pf->gun->Owner().ActiveSelf());
  EXPECT_TRUE(level.Zombies[0]->CanWalk);
  // Skipping starts play at once, but the tutorial's talks still have to run before this turns
  // true.
  EXPECT_FALSE(level.TutorialDone);
  t.Advance(3.1f);
  EXPECT_EQ(s.Talks(), std::vector<int>{0});
  t.Advance(16);
  // Talk 2 has taken the place of talk 0 and does not stand beside it.
  EXPECT_EQ(s.Talks(), std::vector<int>{2});
  t.Advance(41);  // past the intro's end
  // Unchanged: the moment when the intro would have ended must not start the talks over.
  EXPECT_EQ(s.Talks(), std::vector<int>{2});
  EXPECT_TRUE(level.TutorialDone);
  EXPECT_TRUE(s.Shown(hub.coins));
}

TEST(CheckpointScript, Level1IsWonWhenEveryZombieFallsToTheGun) {
  test::TestWorld t;
  // Filled in by the setup callback while the scene is built, so it is valid once the next
  // statement is done.
  ZombieAi* zombie = nullptr;
  CheckpointScene s(t, {.level = 1, .setup = [&](GameManager& hub, LevelHandler& level) {
                          hub.StartScene = AddScene(t.world(), "Intro", 75);
                          zombie = &AddZombie(t.world(), level, 6, 30);
                        }});
  GameManager& hub = s.hub();
  // One second before the intro ends the zombies are already out, but the player's screen stays
  // hidden until the full 75 s have passed.
  t.Advance(74);
  EXPECT_TRUE(s.Shown(s.level().Zombiesobj));
  EXPECT_FALSE(s.Shown(hub.PlayerUiCanvas));
  t.Advance(1.1f);
  ASSERT_TRUE(s.Shown(hub.FireBtn));
  // Three shots of 10 bring down 30; the first goes off at the press.
  hub.SHootDown();
  t.Advance(0.3f);
  // Shots leave at 0 and 0.2 s, so two have landed by 0.3 s and 30 is down to 10. The third
  // follows at 0.4 s.
  EXPECT_EQ(zombie->CurrentHealth, 10);
  t.Advance(0.2f);
  hub.SHootup();
  EXPECT_TRUE(zombie->IsDead());
  EXPECT_EQ(s.prefs().GetInt("Coins"), 100);
  EXPECT_EQ(s.level().CurrentKill, 1);
  // The last kill starts the ending straight away: the player's object is already off while the
  // win panel is still to come.
  EXPECT_FALSE(hub.pf->Owner().ActiveSelf());
  t.Advance(3.1f);  // the end cut-scene, then the win's second
  EXPECT_TRUE(s.Shown(hub.LevelCompletePnl));
}

TEST(CheckpointScript, AHeldTriggerFiresAtOnceThenEveryFifthOfASecond) {
  test::TestWorld t;
  ZombieAi* zombie = nullptr;
  CheckpointScene s(t, {.level = 5, .setup = [&](GameManager&, LevelHandler& level) {
                          // Far more health than a second of fire can take, so the health lost,
                          // divided by 10 a shot, gives the number of shots.
                          zombie = &AddZombie(t.world(), level, 6, 1000);
                        }});
  s.hub().pf->gun->Owner().SetActive(true);
  s.hub().SHootDown();
  t.Advance(1);
  s.hub().SHootup();
  const float shots = (1000 - zombie->CurrentHealth) / 10;
  // Shots at 0, 0.2, 0.4, 0.6 and 0.8 s make five. A sixth at 1.0 s may or may not fall inside the
  // second, depending on where the frames end.
  EXPECT_GE(shots, 5);
  EXPECT_LE(shots, 6);
  // A further second after the release must cost no health, which shows that letting go ends the
  // fire.
  t.Advance(1);
  EXPECT_EQ(zombie->CurrentHealth, 1000 - shots * 10);
}

TEST(CheckpointScript, Level4PausesItsIntroUntilContinuedThenDrivesToTheWin) {
  test::TestWorld t;
  CheckpointScene s(t, {.level = 4, .setup = [&](GameManager&, LevelHandler& level) {
                          level.StartScene = AddScene(t.world(), "Intro", 20);
                          level.PauseBtn = t->CreateObject("PauseBtn");
                          // Hidden at first, like the car below, so that seeing either later is
                          // the script's doing.
                          level.PauseBtn->SetActive(false);
                          level.DummyCar = t->CreateObject("DummyCar");
                          level.DummyCar->SetActive(false);
                        }});
  GameManager& hub = s.hub();
  LevelHandler& level = s.level();
  EXPECT_TRUE(level.TutorialDone);
  EXPECT_FALSE(hub.pf->Owner().ActiveSelf());
  t.Advance(9.3f);
  EXPECT_TRUE(s.Shown(level.PauseBtn));
  EXPECT_EQ(level.StartScene->GetState(), Timeline::State::Paused);
  t.Advance(30);
  // The intro halted at about 9.15 s, and half a minute of waiting has not moved it.
  EXPECT_NEAR(level.StartScene->Time(), 9.15f, 0.05f);
  level.AfterStop();
  EXPECT_FALSE(s.Shown(level.PauseBtn));
  // Of the 20 s about 10.85 remain after the pause. At 10.7 s the intro is still up, and 0.3 s
  // later it is over.
  t.Advance(10.7f);
  EXPECT_TRUE(level.StartScene->Owner().ActiveSelf());
  t.Advance(0.3f);
  EXPECT_FALSE(level.StartScene->Owner().ActiveSelf());
  EXPECT_TRUE(s.Shown(level.Arrows[0]));
  EXPECT_TRUE(hub.pf->Owner().ActiveSelf());

  hub.GetInCar();  // step 1: the zombies and the countdown
  EXPECT_TRUE(s.Shown(level.Timer));
  EXPECT_TRUE(s.Shown(level.Zombiesobj));
  EXPECT_TRUE(s.Shown(level.Arrows[1]));
  hub.GetOutOfCar();  // step 2: on foot where the drive ended
  EXPECT_TRUE(s.Shown(level.DummyCar));
  // No driving took place in this test, so it is leaving the car that moves the player to this
  // spot.
  EXPECT_EQ(hub.pf->Owner().transform.Position(), glm::vec3(30, 0, 0));
  EXPECT_TRUE(s.Shown(level.Arrows[2]));
  EXPECT_FALSE(s.Shown(level.Arrows[1]));
  level.ObjectiveUpdate();  // step 3: the last zone
  EXPECT_FALSE(s.Shown(level.Timer));
  // The win panel follows three seconds after the last step; these checks fall at 2.9 and 3.1 s.
  t.Advance(2.9f);
  EXPECT_FALSE(s.Shown(hub.LevelCompletePnl));
  t.Advance(0.2f);
  EXPECT_TRUE(s.Shown(hub.LevelCompletePnl));
  level.ObjectiveUpdate();  // a step past the table only counts
  EXPECT_EQ(level.Objno, 4);
}

TEST(CheckpointScript, TheCountdownFlickersAtTenSecondsAndLosesAtZero) {
  test::TestWorld t;
  CheckpointScene s(t, {.level = 4});
  TimerCountdown& countdown = *s.level().Timer->GetComponent<TimerCountdown>();
  Text& label = *countdown.uiText;
  s.level().Timer->SetActive(true);
  t.Frames(1);
  // Parts of a second are cut off, not rounded, so a single frame into the minute already shows
  // 59.
  EXPECT_EQ(label.text, "00:59");
  EXPECT_EQ(label.color, Color(1, 1, 1, 1));
  t.Advance(49);
  // Just under 11 s remain, which is cut to 10. The label is still white, as the flicker has not
  // begun.
  EXPECT_EQ(label.text, "00:10");
  EXPECT_EQ(label.color, Color(1, 1, 1, 1));
  bool red = false, white = false;
  // Four seconds sampled every tenth, enough to meet both colours wherever in the flicker the
  // sampling starts.
  for (int i = 0; i < 40; ++i) {
    t.Advance(0.1f);
    red |= label.color == Color(1, 0, 0, 1);
    white |= label.color == Color(1, 1, 1, 1);
  }
  EXPECT_TRUE(red && white);
  t.Advance(7);  // past the full minute
  EXPECT_EQ(label.text, "00:00");
  EXPECT_EQ(label.color, Color(1, 0, 0, 1));
  // Reaching zero does not show the loss at once; a short delay comes first, and the next 0.3 s
  // cover it.
  EXPECT_FALSE(s.Shown(s.hub().LevelFailePnl));
  t.Advance(0.3f);
  EXPECT_TRUE(s.Shown(s.hub().LevelFailePnl));
  // Losing unlocks no level.
  EXPECT_EQ(s.prefs().GetInt("UnlockLevel"), 0);
}

TEST(CheckpointScript, AWinStopsTheCountdownBeforeItsDelayIsOut) {
  test::TestWorld t;
  CheckpointScene s(t, {.level = 4});
  s.level().Timer->SetActive(true);
  t.Advance(59.5f);
  // Half a second is left on the countdown while this win takes a second. If the countdown ran on,
  // it would reach zero before the win panel appeared.
  s.hub().WintheGame(1);
  t.Advance(2);
  EXPECT_TRUE(s.Shown(s.hub().LevelCompletePnl));
  EXPECT_FALSE(s.Shown(s.hub().LevelFailePnl));
}

TEST(CheckpointScript, Level5ReleasesTheZombiesAtTheFirstStepAndTheThirdContactLoses) {
  for (bool follow : {false, true}) {
    SCOPED_TRACE(follow ? "zombies hunt the player" : "zombies keep their targets");
    test::TestWorld t;
    CheckpointScene s(t, {.level = 5, .setup = [&](GameManager&, LevelHandler& level) {
                            level.Zombiefollow = follow;
                            AddZombie(t.world(), level, 20, 30);
                          }});
    LevelHandler& level = s.level();
    EXPECT_TRUE(level.IsFree);
    EXPECT_EQ(s.Talks(), std::vector<int>{0});
    EXPECT_FALSE(level.Zombies[0]->CanWalk);
    level.ObjectiveUpdate();
    EXPECT_TRUE(level.Zombies[0]->CanWalk);
    // With Zombiefollow set the release makes the player the target. Otherwise the target stays as
    // it was set up, here empty.
    EXPECT_EQ(level.Zombies[0]->Target.Get(), follow ? &s.hub().pf->Owner() : nullptr);
    EXPECT_TRUE(s.Shown(level.Timer));
    EXPECT_EQ(level.TotalKillText->text, "1");
    // Contacts reach the level through the zombie's trigger.
    Collider& player = s.hub().pf->Owner().AddComponent<CapsuleCollider>();
    // Two contacts are not enough to lose, however long the level then goes on; the wait below
    // gives a wrong loss time to show.
    for (int contact = 0; contact < 2; ++contact) level.Zombies[0]->OnTriggerEnter(player);
    t.Advance(3);
    EXPECT_FALSE(s.Shown(s.hub().LevelFailePnl));
    level.Zombies[0]->OnTriggerEnter(player);
    // A fourth contact in the same moment as the third, which must not disturb the loss already
    // under way.
    level.Zombies[0]->OnTriggerEnter(player);
    EXPECT_TRUE(s.Shown(s.hub().Blood));
    // The panel comes two seconds after the third contact, so it is still absent at 1.9 s and
    // present at 2.1 s.
    t.Advance(1.9f);
    EXPECT_FALSE(s.Shown(s.hub().LevelFailePnl));
    t.Advance(0.2f);
    EXPECT_TRUE(s.Shown(s.hub().LevelFailePnl));
  }
}

TEST(CheckpointScript, HealingWinsLevel6AndSendsLevel7OnToItsDrive) {
  for (int number : {6, 7}) {
    SCOPED_TRACE(number);
    test::TestWorld t;
    CheckpointScene s(t, {.level = number});
    LevelHandler& level = s.level();
    EXPECT_TRUE(s.Shown(level.Rules->MainRules));
    EXPECT_TRUE(s.Shown(level.Arrows[0]));
    // Three healed survivors complete the task, and each pays 100 coins.
    for (int wounded = 0; wounded < 3; ++wounded) level.UpdateSurvivor();
    EXPECT_EQ(s.prefs().GetInt("Coins"), 300);
    if (number == 6) {
      t.Advance(1.1f);
      EXPECT_EQ(s.Talks(), (std::vector<int>{0, 1}));
      // Talk 1 begins about a second after the last healing; with its 7 s and the win's second the
      // panel is due at 9 s. This stops at 8.9 s.
      t.Advance(7.8f);
      EXPECT_FALSE(s.Shown(s.hub().LevelCompletePnl));
      t.Advance(0.2f);  // 7 s after the talk, and the win's own second
      EXPECT_TRUE(s.Shown(s.hub().LevelCompletePnl));
    } else {
      // In level 7 healing completes a step and not the level, so the count moves to 1 and the
      // next arrow lights up.
      EXPECT_EQ(level.Objno, 1);
      EXPECT_TRUE(s.Shown(level.Arrows[1]));
      EXPECT_FALSE(s.Shown(level.Arrows[0]));
      EXPECT_EQ(s.Talks(), (std::vector<int>{0, 1}));
      // As long as level 6 needs for its win, yet here the drive is still to be done.
      t.Advance(9);
      EXPECT_FALSE(s.Shown(s.hub().LevelCompletePnl));
    }
  }
}

TEST(CheckpointScript, AnEscortOfOnePointStandsThereAndThePersonKeepsFollowing) {
  test::TestWorld t;
  CheckpointScene s(t, {.level = 3, .queue = {{}}});
  SoldierAi& soldier = *s.level().CurrentSoldier;
  // Cut down to its first point, so the path has no stretch to travel along.
  soldier.SavePath.resize(1);
  s.CallAndWait();
  s.hub().SavePath();
  t.Advance(5);
  Mover* escort = t->FindObjectOfType<Mover>();
  ASSERT_NE(escort, nullptr);
  // The escort stands on that one point, and a path without length neither moves it nor ends the
  // person's following.
  EXPECT_EQ(escort->Owner().transform.Position(), glm::vec3(0, 0, 4));
  EXPECT_TRUE(s.person(0).IsFollowing());
}

TEST(CheckpointScript, TheExecutionTriggerEndsWhoeverIsLedInWithoutCountingThem) {
  test::TestWorld t;
  CheckpointScene s(t, {.level = 3, .queue = {{.infected = true}}});
  Object& post = t->CreateObject("KillPathEnd");
  AchivementChecker& trigger = post.AddComponent<AchivementChecker>();
  Collider& body = *s.person(0).GetComponent<Collider>();
  // The contact is handed over directly, so nobody has to be walked to the post first.
  trigger.OnTriggerEnter(body);
  EXPECT_TRUE(s.person(0).IsDead());
  // With the collider off, the body makes no further contacts.
  EXPECT_FALSE(body.Enabled());
  // The person is dead, yet neither the survivor count nor the current check has moved from 0.
  EXPECT_EQ(s.level().CurrentSurvivor, 0);
  EXPECT_EQ(s.level().Rules->currentCheck, 0);
}

}  // namespace
}  // namespace ember
