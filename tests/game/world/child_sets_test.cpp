/*
 * Checks how a child set picks what to show from the save, and how a camp child passes its time.
 * Most tests build a SetScene, switch the set on and step time, then read the hub, the objective
 * and the prefs. An introduction leaves "scene1" at 1 and a rescue leaves "Set1" at 1; a later
 * showing in the same test has to follow them. The last test needs no hub and drives
 * ChildBehaviour alone with two short timelines.
 */
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/physics/collider.h"
#include "game/world/child_behaviour.h"
#include "game/world/set_check.h"
#include "kits/path/path_follower.h"
#include "support/hub_scene.h"

namespace ember {
namespace {

/// A rescue set as the forest holds one: a waiting child with an animator, a
/// path home and a collider; a sitting child; a 3 s introduction. Hidden until shown.
struct SetScene {
  test::TestWorld& t;
  // Members are built in the order they are declared, and check is added to set, so set must stay
  // above it.
  test::HubScene scene;
  Object& set;
  SetCheck& check;

  static std::shared_ptr<AnimatorController> RunController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Run");
    return c;
  }

  /// A returning player's game (no opening scene); `prefs` sets more of the save.
  explicit SetScene(test::TestWorld& world, std::function<void(Prefs&)> prefs = {})
      : t(world),
        scene(world, {.facade = false,
                      .prefs =
                          [prefs](Prefs& p) {
                            // Written before the caller's prefs run, so a test can still overwrite
                            // it.
                            p.SetInt("FirstPlay", 1);
                            if (prefs) prefs(p);
                          }}),
        set(world->CreateObject("ChildSet 1")),
        check(set.AddComponent<SetCheck>()) {
    // No frame runs between here and a test's own SetActive(true), so the first frame that finds
    // the set shown also finds every field filled.
    set.SetActive(false);
    // The tests read "scene1" and "Set1", so this number and those keys must change together.
    check.setNo = 1;
    Object& waiting = t->CreateObject("SavingChild", &set);
    waiting.AddComponent<Animator>().controller = RunController();
    waiting.AddComponent<BoxCollider>();
    auto& follower = waiting.AddComponent<kits::PathFollower>();
    follower.path = kits::Spline({{0, 0, 0}, {0, 0, 10}});
    // Off until the rescue: a child that moved while waiting would spoil the check that SavedChild
    // starts the run.
    follower.SetEnabled(false);
    check.SavingChild = waiting;
    check.SittingKid = t->CreateObject("SittingKid", &set);
    Object& intro = t->CreateObject("Intro", &set);
    intro.AddComponent<Timeline>().duration = 3;
    intro.SetActive(false);
    check.Cutscene = intro.GetComponent<Timeline>();
  }
  Object& waiting() { return *check.SavingChild; }
  Object& sitting() { return *check.SittingKid; }
  Object& intro() { return check.Cutscene->Owner(); }
};

TEST(ChildSets, TheFirstShowingPlaysTheIntroductionWithThePlayerOffAndSafe) {
  test::TestWorld t;
  SetScene s(t);
  GameManager& hub = s.scene.hub();
  s.set.SetActive(true);
  t.Frames(1);
  EXPECT_TRUE(hub.Shield);
  EXPECT_FALSE(hub.Player->ActiveSelf());
  EXPECT_TRUE(s.intro().ActiveSelf());
  EXPECT_TRUE(s.waiting().ActiveSelf());
  EXPECT_FALSE(s.sitting().ActiveSelf());
  hub.SetPlayerDamage(50);
  EXPECT_EQ(hub.CurrentHealth, 100) << "no harm comes to the player during the introduction";
  // One frame and 2.8 s fall just short of the 3 s introduction; the 0.3 s below carries it past
  // the end.
  t.Advance(2.8f);
  EXPECT_TRUE(s.intro().ActiveSelf());
  EXPECT_EQ(s.scene.Objective(), "Save the Missing Child Stuck in the Forest");
  t.Advance(0.3f);
  EXPECT_FALSE(s.intro().ActiveSelf());
  EXPECT_TRUE(hub.Player->ActiveSelf());
  EXPECT_FALSE(hub.Shield);
  EXPECT_EQ(s.scene.prefs().GetInt("scene1"), 1);

  // Shown again (a restart, the day-7 scene): the child waits, with no introduction.
  s.set.SetActive(false);
  s.set.SetActive(true);
  t.Frames(1);
  EXPECT_FALSE(s.intro().ActiveSelf());
  EXPECT_FALSE(hub.Shield);
  EXPECT_TRUE(s.waiting().ActiveSelf());
}

TEST(ChildSets, ASetOutAtADaybreakSleptThroughShowsItsIntroductionOnWaking) {
  test::TestWorld t;
  SetScene s(t);
  GameManager& hub = s.scene.hub();
  Object& sleeping = t->CreateObject("SleepingCam");
  hub.SleepingCam = sleeping;
  // Player off and sleeping camera on together stand for a night being slept through.
  hub.TurnPlayer(false);
  s.set.SetActive(true);
  // Longer than the whole introduction, so one that had started too early would already be over;
  // "scene1" still at 0 shows that none was played.
  t.Advance(5);
  EXPECT_TRUE(s.waiting().ActiveSelf());
  EXPECT_FALSE(s.intro().ActiveSelf()) << "not under the sleeper's fade";
  EXPECT_EQ(s.scene.prefs().GetInt("scene1"), 0);

  // The clock reaches the afternoon and gives the player back.
  hub.TurnPlayer(true);
  sleeping.SetActive(false);
  t.Frames(2);
  EXPECT_TRUE(s.intro().ActiveSelf());
  EXPECT_FALSE(hub.Player->ActiveSelf());
  EXPECT_TRUE(hub.Shield);
  t.Advance(3.1f);
  EXPECT_FALSE(s.intro().ActiveSelf());
  EXPECT_TRUE(hub.Player->ActiveSelf());
  EXPECT_EQ(s.scene.prefs().GetInt("scene1"), 1);
}

TEST(ChildSets, ARescueSendsTheChildHomeOnceAndCounts) {
  test::TestWorld t;
  SetScene s(t, [](Prefs& p) {
    // The introduction counts as seen, so the child is waiting from the first frame and can be
    // rescued at once.
    p.SetInt("scene1", 1);
    p.SetInt("CurrentSave", 0);
  });
  s.set.SetActive(true);
  t.Frames(1);
  EXPECT_FALSE(s.intro().ActiveSelf());
  s.check.SavedChild(s.waiting());
  EXPECT_TRUE(s.waiting().GetComponent<Animator>()->GetBool("Run"));
  EXPECT_TRUE(s.waiting().GetComponent<kits::PathFollower>()->Enabled());
  EXPECT_FALSE(s.waiting().GetComponent<BoxCollider>()->Enabled());
  Prefs& store = s.scene.prefs();
  EXPECT_EQ(store.GetInt("Set1"), 1);
  EXPECT_EQ(store.GetInt("CurrentSave"), 1);
  EXPECT_EQ(store.GetInt("CanShowNew"), 1);
  t.Advance(2.5f);
  EXPECT_EQ(s.scene.Objective(), "Get Back To Your Camp");
  EXPECT_GT(s.waiting().transform.Position().z, 1) << "running home along its path";

  // Shown again, even in the same scene: the child sits at the camp.
  s.set.SetActive(false);
  s.set.SetActive(true);
  // No frame has run since the set was switched on, so the choice between sitting and waiting
  // child must be made during activation itself.
  EXPECT_TRUE(s.sitting().ActiveSelf());
  EXPECT_FALSE(s.waiting().ActiveSelf());
  EXPECT_FALSE(s.intro().ActiveSelf());
}

TEST(ChildSets, ARescuedChildGetsUpNowAndThenAndSitsDownInItsPlaceAgain) {
  test::TestWorld t;
  Object& kid = t->CreateObject("Kid");
  Object& seat = t->CreateObject("SitPos");
  seat.transform.SetPosition({2, 0, 1});
  auto action = [&](const char* name, float seconds) {
    Object& o = t->CreateObject(name);
    auto& timeline = o.AddComponent<Timeline>();
    timeline.duration = seconds;
    // The action carries the child away from its place.
    timeline.Marker(0.1f, [&kid] { kid.transform.SetPosition({9, 0, 9}); });
    o.SetActive(false);
    return Ref<Timeline>(timeline);
  };
  auto& idle = kid.AddComponent<ChildBehaviour>();
  idle.SitPos = seat;
  idle.DanceScene = action("Dance", 2);
  idle.RunAroundScene = action("RunAround", 2);
  // Equal limits leave nothing to chance: the pause is 4 s, so the child is still idle at 3.9 s
  // and busy by 4.2 s.
  idle.minTimeToRandomAction = idle.maxTimeToRandomAction = 4;
  t.Frames(1);
  t.Advance(3.9f);
  EXPECT_FALSE(idle.isPerformingAction);
  t.Advance(0.3f);
  EXPECT_TRUE(idle.isPerformingAction);
  // Two unequal flags mean exactly one action is showing, whichever was drawn.
  EXPECT_NE(idle.DanceScene->Owner().ActiveSelf(), idle.RunAroundScene->Owner().ActiveSelf()) << "one action at a time";
  // The action began about 4 s in and lasts 2 s, so it is over by 6.2 s.
  t.Advance(2);
  EXPECT_FALSE(idle.isPerformingAction);
  EXPECT_FALSE(idle.DanceScene->Owner().ActiveSelf() || idle.RunAroundScene->Owner().ActiveSelf());
  EXPECT_EQ(kid.transform.Position(), glm::vec3(2, 0, 1));

  // Hidden, it stops; shown, it starts again from the pause.
  kid.SetActive(false);
  t.Advance(10);
  EXPECT_FALSE(idle.isPerformingAction);
  kid.SetActive(true);
  // Just over one full pause: time spent hidden must not count towards it, nor may an old pause
  // carry on.
  t.Advance(4.2f);
  EXPECT_TRUE(idle.isPerformingAction);
}

}  // namespace
}  // namespace ember
