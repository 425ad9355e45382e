/*
 * Drives an animator through a small wolf rig and checks its states, blending and events, then
 * samples clips without any world. Controllers and clips are built first and handed to the rig
 * while it is being built; after that a test sets parameters, runs frames and reads the state or
 * the arm's transform. Parameter changes show up after a frame has run, so each check follows at
 * least one.
 */
#include "engine/animation/animator.h"
#include "support/test_world.h"

namespace ember {
namespace {

constexpr float kFrame = 0.0625f;  // exact in binary

/// A creature with an arm: Idle holds the arm at x 0, Run at x 10, Attack swings it.
struct Rig {
  Object* root = nullptr;
  Object* arm = nullptr;
  Animator* animator = nullptr;
};

// Each channel has one key at time 0, so the clip holds a constant pose and any value in between
// must come from blending two states. Scale has no key at all. The length still counts, because
// exit times are measured against it.
std::shared_ptr<AnimationClip> Pose(const std::string& name, float x, float yaw, bool loop = true, float length = 1) {
  auto clip = std::make_shared<AnimationClip>(name, length, loop);
  clip->Position("Body/Arm", 0, {x, 0, 0}).Rotation("Body/Arm", 0, glm::vec3(0, yaw, 0));
  return clip;
}

// The names Body and Arm must match the path in the clips, which starts below the animator's
// object. The arm's scale of 2 is there to show up if an unkeyed channel were reset to 1.
Rig MakeRig(test::TestWorld& t, std::shared_ptr<AnimatorController> controller) {
  Rig rig;
  t->BeginBuild();
  rig.root = &t->CreateObject("Wolf");
  Object& body = t->CreateObject("Body", rig.root);
  rig.arm = &t->CreateObject("Arm", &body);
  rig.arm->transform.SetLocalScale({1, 2, 1});
  rig.animator = &rig.root->AddComponent<Animator>();
  rig.animator->controller = std::move(controller);
  t->EndBuild();
  return rig;
}

// Conditions chained on one transition must all hold, as for Swim, which needs Depth equal to 2
// and Speed above 0.5. Fades are in seconds, and 0 switches at once. ExitTime counts clip lengths:
// 1 leaves Attack after its full 0.5 s.
std::shared_ptr<AnimatorController> WolfController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Run").AddTrigger("Attack").AddInt("Depth").AddFloat("Speed");
  c->AddState("Idle", Pose("idle", 0, 0)).AddState("Run", Pose("run", 10, 90));
  c->AddState("Attack", Pose("attack", -3, 0, false, 0.5f)).AddState("Swim", Pose("swim", 0, 180));
  c->AddTransition("Idle", "Run").When("Run").Fade(0.5f);
  c->AddTransition("Run", "Idle").When("Run", ConditionMode::IfNot).Fade(0);
  c->AddTransition("Idle", "Swim").When("Depth", ConditionMode::Equals, 2).When("Speed", ConditionMode::Greater, 0.5f);
  c->AddAnyStateTransition("Attack").When("Attack").Fade(0);
  c->AddTransition("Attack", "Idle").ExitTime(1).Fade(0);
  return c;
}

TEST(Animator, TransitionsOnBoolsIntsAndFloatsAndUsesATriggerOnce) {
  test::TestWorld t;
  Rig rig = MakeRig(t, WolfController());
  Animator& a = *rig.animator;
  t.Frames(2);
  EXPECT_TRUE(a.CurrentState().IsName("Idle"));
  a.SetBool("Run", true);
  t.Frames(1);
  // The target state already counts as current while the fade into it is running.
  EXPECT_TRUE(a.CurrentState().IsName("Run"));
  EXPECT_TRUE(a.IsInTransition());
  a.SetBool("Run", false);
  t.Advance(0.5f);
  EXPECT_TRUE(a.CurrentState().IsName("Idle"));  // only once the fade has run out

  a.SetInteger("Depth", 2);
  t.Frames(2);
  EXPECT_TRUE(a.CurrentState().IsName("Idle"));  // one condition of two
  a.SetFloat("Speed", 1);
  t.Frames(1);
  EXPECT_TRUE(a.CurrentState().IsName("Swim"));

  a.SetTrigger("Attack");
  t.Frames(1);
  EXPECT_TRUE(a.CurrentState().IsName("Attack"));
  EXPECT_FALSE(a.GetBool("Attack"));  // consumed
  EXPECT_NEAR(rig.arm->transform.LocalPosition().x, -3, 1e-5f);
  t.Advance(0.5f);
  EXPECT_TRUE(a.CurrentState().IsName("Idle"));
  // Speed is still 1 and Depth still 2, which would lead from Idle to Swim again. Clearing Depth
  // leaves the used trigger as the one thing that could move the state.
  a.SetInteger("Depth", 0);
  t.Advance(1);
  EXPECT_TRUE(a.CurrentState().IsName("Idle"));  // the trigger does not fire twice
}

TEST(Animator, CrossFadeBlendsJointsHalfwayAndDisabledHolds) {
  test::TestWorld t;
  Rig rig = MakeRig(t, WolfController());
  Animator& a = *rig.animator;
  t.Frames(1, kFrame);
  a.SetBool("Run", true);
  // Four frames of 0.0625 s are half of the 0.5 s fade, so x is halfway from 0 to 10 and the yaw
  // halfway from 0 to 90.
  t.Advance(0.25f, kFrame);
  EXPECT_NEAR(rig.arm->transform.LocalPosition().x, 5, 1e-4f);
  EXPECT_NEAR(rig.arm->transform.LocalEulerAngles().y, 45, 1e-2f);
  EXPECT_NEAR(rig.arm->transform.LocalScale().y, 2, 1e-6f);  // unkeyed channels stay at rest
  t.Advance(0.25f, kFrame);
  EXPECT_NEAR(rig.arm->transform.LocalPosition().x, 10, 1e-4f);
  EXPECT_FALSE(a.IsInTransition());

  a.SetEnabled(false);
  // Run to Idle has no fade, so an animator still running would put the arm at 0 on the next
  // frame. Staying at 10 shows that nothing was evaluated.
  a.SetBool("Run", false);
  t.Advance(0.5f);
  EXPECT_NEAR(rig.arm->transform.LocalPosition().x, 10, 1e-4f);
  a.SetEnabled(true);  // enabled again: starts over in the default state
  t.Frames(1);
  EXPECT_TRUE(a.CurrentState().IsName("Idle"));
  EXPECT_FALSE(a.GetBool("Run"));
  EXPECT_NEAR(rig.arm->transform.LocalPosition().x, 0, 1e-4f);
}

TEST(Animator, EventsFireOncePerLoopAtTheirTime) {
  test::TestWorld t;
  auto walk = std::make_shared<AnimationClip>("walk", 1, true);
  walk->Position("Body/Arm", 0, {0, 0, 0}).Event(0.75f, "Land").Event(0.25f, "Step");
  auto swing = std::make_shared<AnimationClip>("swing", 0.5f, false);
  swing->Position("Body/Arm", 0.5f, {1, 0, 0}).Event(0.5f, "EnableCollider");
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Swing").AddState("Walk", walk).AddState("Swing", swing);
  c->AddTransition("Walk", "Swing").When("Swing").Fade(0);
  Rig rig = MakeRig(t, c);
  std::vector<std::pair<std::string, double>> heard;
  rig.animator->onEvent.AddListener([&](const std::string& name) { heard.emplace_back(name, t->time.time); });
  int enabled = 0;
  // The throwing handler must neither keep Land from the general listener nor stop later events.
  // Two loops run, so the error is expected twice.
  rig.animator->BindEvent("Land", [] { throw std::runtime_error("landing broke"); });
  rig.animator->BindEvent("EnableCollider", [&] { ++enabled; });
  t.ExpectError("landing broke");
  t.ExpectError("landing broke");
  t.Advance(2.0f, kFrame);
  // An event fires in the step that starts at or passes its time: 0.25 s into
  // the clip is the start of the fifth frame's step, 16 frames a loop.
  const std::vector<std::pair<std::string, double>> want = {
      {"Step", 0.3125}, {"Land", 0.8125}, {"Step", 1.3125}, {"Land", 1.8125}};
  EXPECT_EQ(heard, want);
  EXPECT_NE(t.Errors().front().find("Wolf"), std::string::npos);  // logged with the animator's path

  rig.animator->SetTrigger("Swing");
  // The clip ends after 0.5 s and no transition leaves Swing, so the state rests on the event's
  // time for the other half second without firing it again.
  t.Advance(1.0f, kFrame);
  EXPECT_EQ(enabled, 1);  // a clip that does not loop has its last event once
}

TEST(AnimationClip, SamplesLinearAndSmoothKeysAndWrapsLoops) {
  struct Case {
    Interpolation mode;
    float t;
    float x;
  };
  // Smooth follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10 gives 1.5625.
  // Times before the first key or after the last take that key's value.
  const Case cases[] = {{Interpolation::Linear, 0.25f, 2.5f},
                        {Interpolation::Smooth, 0.25f, 1.5625f},
                        {Interpolation::Smooth, 0.5f, 5},
                        {Interpolation::Linear, -1, 0},
                        {Interpolation::Linear, 3, 10}};
  for (const Case& c : cases) {
    AnimationClip clip("slide");
    clip.Position("", 0, {0, 0, 0}).Position("", 1, {10, 0, 0});
    clip.Track("").interpolation = c.mode;
    JointPose pose;
    pose.scale = glm::vec3(2);
    AnimationClip::Sample(clip.tracks[0], c.t, pose);
    EXPECT_FLOAT_EQ(pose.position.x, c.x);
    EXPECT_EQ(pose.scale, glm::vec3(2));  // channels without keys are left alone
  }
  AnimationClip loop("loop", 2, true), once("once", 2, false);
  // Time 5 in a looping clip of length 2 wraps to 1; without looping it stops at the end, 2.
  EXPECT_FLOAT_EQ(loop.ClipTime(5), 1);
  EXPECT_FLOAT_EQ(once.ClipTime(5), 2);
}

}  // namespace
}  // namespace ember
