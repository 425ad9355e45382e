#include <fmt/format.h>

#include "support/test_world.h"

namespace ember {
namespace {

struct Cooldown : Component {
  int calls = 0;
  int ticks = 0;
  int fixedSteps = 0;
  void Ready() { ++calls; }
  void Tick() { ++ticks; }
  void FixedUpdate() override { ++fixedSteps; }
};

struct Thrower : Component {
  void Update() override { throw std::runtime_error("update failed"); }
};

Object& Spawn(test::TestWorld& t, const std::string& name) {
  t->BeginBuild();
  Object& o = t->CreateObject(name);
  o.AddComponent<Cooldown>();
  t->EndBuild();
  return o;
}

TEST(DelayedCalls, SurviveDeactivationAndEndWithTheComponent) {
  test::TestWorld t;
  Object& button = Spawn(t, "Button");
  auto* c = button.GetComponent<Cooldown>();
  c->Invoke(&Cooldown::Ready, 0.5f);
  c->InvokeRepeating(&Cooldown::Tick, 0.1f, 0.1f);
  button.SetActive(false);  // a hidden button still comes off its cool-down
  t.Advance(0.6f);
  EXPECT_EQ(c->calls, 1);
  EXPECT_GE(c->ticks, 4);
  EXPECT_TRUE(c->IsInvoking(&Cooldown::Tick));
  c->CancelInvoke(&Cooldown::Tick);
  const int ticks = c->ticks;
  t.Advance(0.3f);
  EXPECT_EQ(c->ticks, ticks);

  c->Invoke(&Cooldown::Ready, 0.2f);
  t->Destroy(button);
  t.Advance(0.5f);  // no call into a freed component
  EXPECT_EQ(t->ObjectCount(), 0u);
}

TEST(Time, FixedStepsFollowGameTimeAndFramesAreCapped) {
  test::TestWorld t;
  Object& o = Spawn(t, "Clock");
  auto* c = o.GetComponent<Cooldown>();
  t.Frames(1, 0.02f);  // Start runs in this frame, fixed steps begin with it
  const int before = c->fixedSteps;
  t.Frames(1, 0.5f);  // a long hitch counts as 0.1 s of game time
  EXPECT_NEAR(t->time.deltaTime, 0.1f, 1e-6f);
  EXPECT_EQ(c->fixedSteps - before, 5);
  t->time.timeScale = 0;
  t.Frames(10, 0.02f);
  EXPECT_EQ(c->fixedSteps - before, 5);
  EXPECT_EQ(t->time.deltaTime, 0.0f);
}

TEST(Loop, AThrowingCallbackIsLoggedWithItsPathAndOthersGoOn) {
  test::TestWorld t;
  t->BeginBuild();
  Object& camp = t->CreateObject("Camp");
  t->CreateObject("Fire", &camp).AddComponent<Thrower>();
  Object& other = t->CreateObject("Other");
  auto& c = other.AddComponent<Cooldown>();
  t->EndBuild();
  c.Invoke(&Cooldown::Ready, 0);
  t.ExpectError("Camp/Fire: update failed");
  t.ExpectError("Camp/Fire: update failed");
  t.Frames(2);
  EXPECT_EQ(c.calls, 1);
}

struct Stepper : Component {
  int updates = 0, fixed = 0, late = 0;
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixed; }
  void LateUpdate() override { ++late; }
};
struct Idle : Component {};

/// Components with no steps of their own drop out of the loop; those that
/// have them are still called every frame while the others come and go.
TEST(Loop, StepsReachEveryComponentWithThemAsOthersComeAndGo) {
  test::TestWorld t;
  t->BeginBuild();
  std::vector<Object*> idle;
  std::vector<Stepper*> steppers;
  for (int i = 0; i < 6; ++i) {
    idle.push_back(&t->CreateObject(fmt::format("Idle{}", i)));
    idle.back()->AddComponent<Idle>();
    steppers.push_back(&t->CreateObject(fmt::format("Stepper{}", i)).AddComponent<Stepper>());
  }
  t->EndBuild();
  t.Frames(2);  // the idle ones have been found out
  auto expectAll = [&](int frames, const Stepper* besides = nullptr) {
    for (Stepper* s : steppers) {
      if (!s->IsActiveAndEnabled() || s == besides) continue;
      SCOPED_TRACE(s->Owner().Name());
      EXPECT_EQ(s->updates, frames);
      EXPECT_EQ(s->late, frames);
      EXPECT_EQ(s->fixed, frames);  // one fixed step a 0.02 s frame
    }
  };
  expectAll(2);
  // Removals leave gaps in the live list, closed before the next step.
  idle[0]->SetActive(false);
  t->Destroy(*idle[2]);
  steppers[1]->SetEnabled(false);
  t.Frames(1);
  expectAll(3);
  idle[0]->SetActive(true);
  steppers[1]->SetEnabled(true);
  t->Destroy(*idle[5]);
  t.Frames(1);
  expectAll(4, steppers[1]);
  EXPECT_EQ(steppers[1]->updates, 3);  // it missed the frame it was off, and only that
  EXPECT_EQ(steppers[1]->late, 3);
}

struct InOrder : Component {
  std::vector<std::string>* order = nullptr;
  void Update() override { order->push_back(Owner().Name()); }
};

/// Switching one component off (say, a camera once it has drawn its picture,
/// which happens only when frames are drawn) must not change the order in
/// which the others update, and so which of them draws which random number.
TEST(Loop, SwitchingOneOffKeepsTheOthersInTheirOrder) {
  std::vector<std::string> order;
  test::TestWorld t;
  t->BeginBuild();
  std::vector<InOrder*> all;
  for (const char* name : {"A", "B", "C", "D", "E"}) {
    all.push_back(&t->CreateObject(name).AddComponent<InOrder>());
    all.back()->order = &order;
  }
  t->EndBuild();
  t.Frames(1);
  all[0]->SetEnabled(false);
  all[2]->Owner().SetActive(false);
  order.clear();
  t.Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"B", "D", "E"}));
  all[0]->SetEnabled(true);  // back on, it comes last
  order.clear();
  t.Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"B", "D", "E", "A"}));
}

TEST(Refs, StaleRefReadsEmptyAndThrowsOnUse) {
  test::TestWorld t;
  Object& o = Spawn(t, "Rabbit");
  Ref<Cooldown> ref = o.GetComponent<Cooldown>();
  Ref<Object> objectRef = o;
  EXPECT_TRUE(ref);
  t->Destroy(o);
  t.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objectRef);
  EXPECT_THROW(ref->Ready(), EmptyRefError);
  // A new object in the same slot is not reached through the old handle.
  Object& again = Spawn(t, "Rabbit");
  EXPECT_FALSE(objectRef);
  EXPECT_NE(objectRef.Get(), &again);
}

TEST(Scenes, LoadAtFrameEndKeepingPersistentObjects) {
  test::TestWorld t;
  int built = 0;
  t->scenes.Add("MainMenu", [&](World& w) {
    ++built;
    w.CreateObject("Menu");
  });
  t->scenes.Add("GamePlay", [&](World& w) { w.CreateObject("Camp").tag = "Fire"; });
  t->LoadSceneNow(0);
  Object& sound = Spawn(t, "SoundManager");
  t->DontDestroyOnLoad(sound);
  t->LoadScene("GamePlay");
  EXPECT_NE(t->Find("Menu"), nullptr);
  t.Frames(1);
  EXPECT_EQ(t->Find("Menu"), nullptr);
  EXPECT_NE(t->Find("SoundManager"), nullptr);
  EXPECT_EQ(t->ActiveSceneName(), "GamePlay");
  EXPECT_EQ(t->ActiveSceneIndex(), 1);
  EXPECT_NE(t->FindWithTag("Fire"), nullptr);
  t.ExpectError("no scene named 'Nowhere'");
  t->LoadScene("Nowhere");
  EXPECT_EQ(built, 1);
}

TEST(Find, ByPathTagAndTypeSkipsInactive) {
  test::TestWorld t;
  t->BeginBuild();
  Object& rig = t->CreateObject("Player");
  rig.tag = "Player";
  Object& hand = t->CreateObject("Hand", &t->CreateObject("Arm", &rig));
  hand.AddComponent<Cooldown>();
  t->EndBuild();
  EXPECT_EQ(t->Find("Player/Arm/Hand"), &hand);
  EXPECT_EQ(rig.FindChild("Arm/Hand"), &hand);
  EXPECT_EQ(t->FindObjectOfType<Cooldown>(), hand.GetComponent<Cooldown>());
  EXPECT_EQ(rig.GetComponentInChildren<Cooldown>(), hand.GetComponent<Cooldown>());
  hand.SetActive(false);
  EXPECT_EQ(t->Find("Player/Arm/Hand"), nullptr);
  EXPECT_EQ(rig.FindChild("Arm/Hand"), &hand);  // child paths see inactive ones
  EXPECT_EQ(t->FindObjectOfType<Cooldown>(), nullptr);
  EXPECT_NE(t->FindObjectOfType<Cooldown>(true), nullptr);
  EXPECT_EQ(t->FindWithTag("Player"), &rig);
}

TEST(Transform, EulerOrderAndParentSpace) {
  test::TestWorld t;
  Object& parent = t->CreateObject("Parent");
  Object& child = t->CreateObject("Child", &parent);
  parent.transform.SetPosition({10, 0, 0});
  parent.transform.SetEulerAngles({0, 90, 0});  // +z turns towards +x
  child.transform.SetLocalPosition({0, 0, 1});
  const glm::vec3 p = child.transform.Position();
  EXPECT_NEAR(p.x, 11, 1e-5);
  EXPECT_NEAR(p.z, 0, 1e-5);
  // z, then x, then y: pitch down 90 then yaw 90 looks straight down.
  Object& look = t->CreateObject("Look");
  look.transform.SetEulerAngles({90, 90, 0});
  EXPECT_NEAR(look.transform.Forward().y, -1, 1e-5);
  const glm::vec3 e = QuatToEuler(EulerToQuat({30, 200, 10}));
  EXPECT_NEAR(e.x, 30, 1e-3);
  EXPECT_NEAR(e.y, 200, 1e-3);
  EXPECT_NEAR(e.z, 10, 1e-3);
  child.SetParent(nullptr);
  EXPECT_NEAR(child.transform.Position().x, 11, 1e-5);
}

}  // namespace
}  // namespace ember
