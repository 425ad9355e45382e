/*
 * Exercises tweens on transforms and plain values: their curves, replacement, shakes, delays,
 * loops, clocks and how they end. A test starts tweens, advances the world and reads the target,
 * the handle or the count of active tweens. Completion callbacks are counted or listed, since a
 * tween that was replaced, or whose target or owner died, must not report completion. The last
 * tests wait for a tween inside a routine and drive one through a component.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/tween_animation.h"
#include "engine/animation/tweens.h"
#include "support/test_world.h"

namespace ember {
namespace {

constexpr float kFrame = 0.0625f;  // exact in binary, so elapsed times land on the keys

struct EaseCase {
  Ease ease;
  float midpoint;  // eased progress at half time
};

TEST(Tweens, MoveReachesItsEndAtItsDurationWithTheEaseShape) {
  // The midpoints follow from the curves: OutCubic gives 1 - 0.5³ = 0.875. OutBack overshoots, so
  // halfway through its time the box is already past its end, at about 10.877.
  const EaseCase cases[] = {{Ease::Linear, 0.5f},      {Ease::InQuad, 0.25f},    {Ease::OutCubic, 0.875f},
                            {Ease::InOutSine, 0.5f},   {Ease::OutBack, 1.0877f}, {Ease::InCubic, 0.125f},
                            {Ease::OutBounce, 0.7656f}};
  for (const EaseCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    test::TestWorld t;
    Object& box = t->CreateObject("Box");
    int completed = 0;
    Tweens::Move(box, {10, 0, 0}, 1.0f).SetEase(c.ease).OnComplete([&] { ++completed; });
    t.Advance(0.5f, kFrame);
    EXPECT_NEAR(box.transform.Position().x, 10 * c.midpoint, 1e-3f);
    EXPECT_EQ(completed, 0);
    t.Advance(0.5f, kFrame);
    EXPECT_FLOAT_EQ(box.transform.Position().x, 10);
    EXPECT_EQ(completed, 1);
    t.Advance(0.5f, kFrame);
    EXPECT_EQ(completed, 1);
    // A finished tween is also taken off the world's list, not just left idle.
    EXPECT_EQ(Tweens::Of(t.world()).ActiveCount(), 0u);
  }
}

TEST(Tweens, NewTweenOfAPropertyReplacesTheOldAndDropsItsCompletion) {
  test::TestWorld t;
  Object& box = t->CreateObject("Box");
  std::vector<std::string> done;
  Tween first = Tweens::MoveLocal(box, {10, 0, 0}, 1).OnComplete([&] { done.push_back("first"); });
  Tween scale = Tweens::Scale(box, 3, 1).OnComplete([&] { done.push_back("scale"); });
  t.Advance(0.25f, kFrame);
  // A world move replaces a local move, so both count as the same property of the box. The new one
  // ends 0.75 s after the start and the scale at 1 s, which fixes the order of the list below.
  Tweens::Move(box, {-5, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { done.push_back("second"); });
  EXPECT_FALSE(first.Active());
  EXPECT_TRUE(scale.Active());  // another property of the same object runs on
  t.Advance(2, kFrame);
  EXPECT_EQ(done, (std::vector<std::string>{"second", "scale"}));
  EXPECT_FLOAT_EQ(box.transform.Position().x, -5);
  EXPECT_FLOAT_EQ(box.transform.LocalScale().y, 3);
}

TEST(Tweens, ShakeAddsOnTopOfAMoveAndEndsWhereItBegan) {
  test::TestWorld t;
  Object& box = t->CreateObject("Box");
  Tweens::Move(box, {10, 0, 0}, 1).SetEase(Ease::Linear);
  Tween shake = Tweens::ShakePosition(box, 0.5f, 1.0f, 20);
  float strayed = 0;
  // 25 frames of 0.02 s cover exactly the shake's 0.5 s. Taking the linear path off the position
  // leaves the shake alone, and at the end the box must be back on that path, at x 5.
  for (int i = 0; i < 25; ++i) {
    t.Frames(1);
    const float onPath = 10.0f * 0.02f * static_cast<float>(i + 1);
    strayed = std::max(strayed, glm::length(box.transform.Position() - glm::vec3(onPath, 0, 0)));
  }
  EXPECT_GT(strayed, 0.2f);
  // The strength of 1 bounds each axis by itself, so the longest offset is the diagonal of a unit
  // cube, √3.
  EXPECT_LE(strayed, std::sqrt(3.0f) + 1e-3f);
  EXPECT_FALSE(shake.Active());
  EXPECT_NEAR(glm::length(box.transform.Position() - glm::vec3(5, 0, 0)), 0, 1e-4f);
  t.Advance(0.6f);
  EXPECT_NEAR(glm::length(box.transform.Position() - glm::vec3(10, 0, 0)), 0, 1e-4f);

  // Alone, rotation and scale shakes also come back to rest, even when killed midway.
  Object& trunk = t->CreateObject("Trunk");
  trunk.transform.SetLocalPosition({1, 2, 3});
  trunk.transform.SetLocalEulerAngles({0, 40, 0});
  const glm::quat rest = trunk.transform.LocalRotation();
  Tweens::ShakeRotation(trunk, 0.4f, 5, 10);
  Tween squash = Tweens::ShakeScale(trunk, 1.0f, {0.3f, 0.3f, 0.3f});
  t.Advance(0.2f);
  EXPECT_GT(glm::length(trunk.transform.LocalScale() - glm::vec3(1)), 0.01f);
  squash.Kill();
  // No frame runs after the kill, so the kill itself has to take the offset off.
  EXPECT_NEAR(glm::length(trunk.transform.LocalScale() - glm::vec3(1)), 0, 1e-5f);
  t.Advance(0.3f);
  // A quaternion and its negative are the same rotation, hence the absolute value of the dot
  // product.
  EXPECT_NEAR(std::abs(glm::dot(trunk.transform.LocalRotation(), rest)), 1, 1e-6f);
  EXPECT_NEAR(glm::length(trunk.transform.LocalPosition() - glm::vec3(1, 2, 3)), 0, 1e-6f);
}

TEST(Tweens, DieQuietlyWithTheirTarget) {
  test::TestWorld t;
  Object& box = t->CreateObject("Box");
  Object& panel = t->CreateObject("Panel");
  auto& owner = panel.AddComponent<Component>();
  bool called = false;
  float alpha = 1;
  Tween move = Tweens::Move(box, {1, 1, 1}, 1).OnComplete([&] { called = true; });
  Tween fade = Tweens::Fade(
                   owner, &alpha, [&] { return alpha; }, [&](float a) { alpha = a; }, 0, 1)
                   .OnComplete([&] { called = true; });
  t.Advance(0.5f, kFrame);
  EXPECT_GT(alpha, 0.1f);
  EXPECT_LT(alpha, 0.9f);
  t->Destroy(owner);  // the component that owns the fade, its object staying
  // Brings the move to 0.9375 s, one frame short of its end. The next frame would complete it, so
  // destroying the box just before tests the tightest case.
  t.Advance(0.4375f, kFrame);
  EXPECT_FALSE(fade.Active());
  t->Destroy(box);
  t.Frames(1, kFrame);  // the move would end in this frame, but its target is doomed
  t.Advance(1);
  EXPECT_FALSE(called);
  EXPECT_FALSE(move.Active());
  move.Complete();  // a dead handle does nothing
  EXPECT_FALSE(called);
  EXPECT_EQ(Tweens::Of(t.world()).ActiveCount(), 0u);
}

TEST(Tweens, RealTimeTweensRunAtTimeScaleZeroAndGameTweensWait) {
  test::TestWorld t;
  t->time.timeScale = 0;
  Object& button = t->CreateObject("Button");
  Object& door = t->CreateObject("Door");
  Tweens::Scale(button, 2, 0.5f).SetRealTime().SetEase(Ease::OutElastic);
  Tweens::Scale(door, 2, 0.5f);
  // A second passes in real time but none in the game. The button's tween is over, while the
  // door's has not used any of its 0.5 s and still needs all of it once the scale is back at 1.
  t.Advance(1);
  EXPECT_FLOAT_EQ(button.transform.LocalScale().x, 2);
  EXPECT_FLOAT_EQ(door.transform.LocalScale().x, 1);
  t->time.timeScale = 1;
  t.Advance(0.5f, kFrame);
  EXPECT_FLOAT_EQ(door.transform.LocalScale().x, 2);
}

TEST(Tweens, DelayYoyoLoopsAndKillAll) {
  test::TestWorld t;
  Object& hint = t->CreateObject("Hint");
  std::vector<float> seen;
  int completed = 0;
  Tweens::Value(hint, 0.0f, 1.0f, 0.5f, [&](float v) { seen.push_back(v); })
      .SetEase(Ease::Linear)
      .SetDelay(0.25f)
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { ++completed; });
  // Four frames use up the delay exactly. At that moment the setter gets the start value once, so
  // the list holds a single 0.
  t.Advance(0.25f, kFrame);
  EXPECT_EQ(seen, (std::vector<float>{0.0f}));  // starts once the delay is over
  // Each leg of 0.5 s takes 8 frames, so values rise and fall in steps of 1/8 and give 17 entries
  // with the first 0. Completion comes after both legs, not after each.
  t.Advance(1.0f, kFrame);
  std::vector<float> want;  // up in eighths, then back down
  for (int i = 0; i <= 16; ++i) want.push_back(static_cast<float>(i <= 8 ? i : 16 - i) / 8);
  EXPECT_EQ(seen, want);
  EXPECT_EQ(completed, 1);

  Object& barrel = t->CreateObject("Barrel");
  Tweens::Spin(barrel, {0, 0, 360}, 1).SetEase(Ease::Linear).SetLoops(-1);
  // A loop count of -1 repeats without end, so after 1.25 turns the barrel stands at 90 degrees.
  // Such a tween has to be killed, and the kill returns how many it ended.
  t.Advance(1.25f, kFrame);
  EXPECT_NEAR(barrel.transform.LocalEulerAngles().z, 90, 1e-2f);
  EXPECT_EQ(Tweens::Kill(barrel), 1);
  EXPECT_EQ(Tweens::Of(t.world()).ActiveCount(), 0u);
}

/// Fades a screen in, holds it, then hides it: the shape of a timed notice.
struct FadeScreen : Component {
  float alpha = 0;
  bool done = false;
  // The routine uses the component's fields after each wait, so it is started on that same
  // component. The hold of 1 s begins when the fade has finished, not when the routine starts.
  Routine Show() {
    Tween in = Tweens::Fade(
        *this, &alpha, [this] { return alpha; }, [this](float a) { alpha = a; }, 1, 0.3f);
    co_await in.WaitForCompletion();
    co_await Seconds(1);
    done = true;
  }
};

TEST(Tweens, RoutineWaitsForATweenToFinish) {
  test::TestWorld t;
  auto& screen = t->CreateObject("Fade").AddComponent<FadeScreen>();
  t.Frames(1);
  screen.StartRoutine(screen.Show());
  t.Advance(0.2f);
  EXPECT_LT(screen.alpha, 1);
  t.Advance(0.2f);
  EXPECT_FLOAT_EQ(screen.alpha, 1);
  // About 1.2 s have passed since the start, less than the 0.3 s fade plus the 1 s hold. The next
  // 0.3 s takes it past 1.3 s.
  t.Advance(0.8f);
  EXPECT_FALSE(screen.done);
  t.Advance(0.3f);
  EXPECT_TRUE(screen.done);
}

TEST(TweenAnimation, PlaysWhenEnabledAndPausesInPlace) {
  test::TestWorld t;
  t->BeginBuild();
  Object& pulse = t->CreateObject("Pulse");
  pulse.SetActive(false);
  auto& anim = pulse.AddComponent<TweenAnimation>();
  anim.kind = TweenAnimation::Kind::Scale;
  anim.useFrom = true;
  anim.from = glm::vec3(1);
  anim.to = glm::vec3(2);
  anim.duration = 1;
  anim.ease = Ease::Linear;
  t->EndBuild();
  int completed = 0;
  anim.onComplete.AddListener([&] { ++completed; });
  t.Advance(1);
  EXPECT_FLOAT_EQ(pulse.transform.LocalScale().x, 1);
  pulse.SetActive(true);
  t.Advance(0.5f, kFrame);
  anim.Pause();
  // The pause falls at half the duration, scale 1.5. Time spent paused does not count, so half a
  // second after Play the tween is complete.
  t.Advance(1, kFrame);
  EXPECT_FLOAT_EQ(pulse.transform.LocalScale().x, 1.5f);
  anim.Play();
  t.Advance(0.5f, kFrame);
  EXPECT_FLOAT_EQ(pulse.transform.LocalScale().x, 2);
  EXPECT_EQ(completed, 1);
  pulse.SetActive(false);
  pulse.SetActive(true);  // shown again: starts over from `from`
  // A quarter of the way from 1 to 2 is 1.25. Going on from the 2 left by the last run would not
  // give that.
  t.Advance(0.25f, kFrame);
  EXPECT_FLOAT_EQ(pulse.transform.LocalScale().x, 1.25f);
}

}  // namespace
}  // namespace ember
