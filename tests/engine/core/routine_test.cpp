/*
 * Runs coroutines owned by a component and checks when each step is reached. Runner's routines
 * append to steps, and the tests advance frames or seconds and compare that list. Between them
 * they cover waits in game and real time, one routine awaiting another, and routines that disable,
 * destroy or stop their own owner or throw.
 */
#include "support/test_world.h"

namespace ember {
namespace {

/// A component whose routines report what they reached.
struct Runner : Component {
  std::vector<std::string> steps;

  // The code up to the first wait runs inside StartRoutine. With n = 3 and no wait, step0 comes at
  // once, step1 and step2 in the next two frames and done in the third.
  Routine Count(int n, float wait) {
    for (int i = 0; i < n; ++i) {
      steps.push_back("step" + std::to_string(i));
      co_await Seconds(wait);
    }
    steps.push_back("done");
  }
  Routine SwitchOffSelf() {
    steps.push_back("before");
    // The running step is not cut short; the routine is dropped at its next wait.
    Owner().SetActive(false);
    steps.push_back("same step goes on");
    co_await Seconds(0);
    steps.push_back("never");
  }
  Routine DestroySelf() {
    steps.push_back("before");
    GetWorld().Destroy(Owner());
    co_await Seconds(0);
    steps.push_back("after destroy request");  // destruction waits for the frame's end
    co_await Seconds(0);
    steps.push_back("never");
  }
  // Takes a pointer because the id is known only once StartRoutine has returned; the first wait
  // puts off reading it until then.
  Routine StopSelf(RoutineId* self) {
    co_await Seconds(0);
    StopRoutine(*self);
    steps.push_back("stopped itself");
    co_await Seconds(0);
    steps.push_back("never");
  }
  Routine Outer() {
    steps.push_back("outer");
    // Outer resumes only when the inner routine has finished both of its waits.
    co_await StartRoutine(Count(2, 0.1f));
    steps.push_back("outer done");
  }
  Routine Throws() {
    co_await Seconds(0);
    throw std::runtime_error("broken step");
  }
  Routine RealWait() {
    co_await RealSeconds(0.5);
    steps.push_back("real");
  }
  Routine GameWait() {
    co_await Seconds(0.5);
    steps.push_back("game");
  }
};

Runner& MakeRunner(test::TestWorld& t, const char* name = "Runner") {
  t->BeginBuild();
  Runner& r = t->CreateObject(name).AddComponent<Runner>();
  t->EndBuild();
  return r;
}

TEST(Routine, FirstStepRunsAtOnceAndZeroWaitEndsNextFrame) {
  test::TestWorld t;
  Runner& r = MakeRunner(t);
  r.StartRoutine(r.Count(3, 0));
  EXPECT_EQ(r.steps, std::vector<std::string>{"step0"});
  t.Frames(1);
  EXPECT_EQ(r.steps.size(), 2u);
  t.Frames(2);
  EXPECT_EQ(r.steps.back(), "done");
  EXPECT_EQ(t->RoutineCount(), 0u);
}

TEST(Routine, WaitsInGameSecondsAndAwaitsAnotherRoutine) {
  test::TestWorld t;
  Runner& r = MakeRunner(t);
  r.StartRoutine(r.Outer());
  // Just short of the first 0.1 s wait, so step1 must not have been reached.
  t.Advance(0.09f);
  EXPECT_EQ(r.steps, (std::vector<std::string>{"outer", "step0"}));
  t.Advance(0.3f);
  EXPECT_EQ(r.steps.back(), "outer done");
}

TEST(Routine, MayDeactivateOrDestroyItsOwnObjectOrStopItself) {
  test::TestWorld t;
  Runner& a = MakeRunner(t, "A");
  a.StartRoutine(a.SwitchOffSelf());
  t.Frames(3);
  EXPECT_EQ(a.steps, (std::vector<std::string>{"before", "same step goes on"}));
  a.Owner().SetActive(true);
  t.Frames(2);
  EXPECT_EQ(a.steps.size(), 2u);  // reactivation does not revive it

  Runner& b = MakeRunner(t, "B");
  Ref<Runner> bRef = b;
  b.StartRoutine(b.DestroySelf());
  t.Frames(3);
  // The Runner is freed by now and its steps cannot be read, so the Ref and the routine count
  // stand in for them.
  EXPECT_FALSE(bRef);
  EXPECT_EQ(t->RoutineCount(), 0u);

  Runner& c = MakeRunner(t, "C");
  RoutineId id;
  id = c.StartRoutine(c.StopSelf(&id));
  t.Frames(3);
  EXPECT_EQ(c.steps, std::vector<std::string>{"stopped itself"});
}

TEST(Routine, NoneStartsOnAnInactiveObjectAndAThrowIsLoggedWithThePath) {
  test::TestWorld t;
  Runner& r = MakeRunner(t, "Camp");
  r.Owner().SetActive(false);
  // A refused start returns an id that tests false.
  EXPECT_FALSE(r.StartRoutine(r.Count(1, 0)));
  EXPECT_TRUE(t.Logged("Camp: routine not started"));
  EXPECT_TRUE(r.steps.empty());
  r.Owner().SetActive(true);
  t.ExpectError("Camp: broken step");
  r.StartRoutine(r.Throws());
  t.Frames(2);
}

TEST(Routine, TimeScaleZeroHoldsGameWaitsButNotRealOnes) {
  test::TestWorld t;
  Runner& r = MakeRunner(t);
  t->time.timeScale = 0;
  r.StartRoutine(r.RealWait());
  r.StartRoutine(r.GameWait());
  // The full second passes the 0.5 s real wait, while the game clock stands still.
  t.Advance(1.0f);
  EXPECT_EQ(r.steps, std::vector<std::string>{"real"});
  t->time.timeScale = 1;
  // Only now does game time run, and 0.6 s is enough for the 0.5 s wait.
  t.Advance(0.6f);
  EXPECT_EQ(r.steps.back(), "game");
}

}  // namespace
}  // namespace ember
