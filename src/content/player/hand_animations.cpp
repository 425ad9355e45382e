/*
 * Builds the keyframed clips and state machines that move held items. Each clip moves only the
 * child named by kPivot, so its keys are offsets from the rest pose kept on the item's root, and a
 * zero key means "at rest". Base makes the raise, idle and lower machine; the axe, rod and gun
 * controllers each take a fresh one and add their own states and triggers. Each public function
 * builds its controller on the first call and hands out that same one afterwards.
 */
#include "content/player/hand_animations.h"

namespace ember::player {
namespace {

using Clip = std::shared_ptr<AnimationClip>;

// Where an item waits out of view, below the frame and tipped toward the player.
const glm::vec3 kDownPosition(0, -0.38f, -0.08f);
// Degrees. Raise starts from this pose and Lower ends on it, so both must keep using the same pair
// of constants.
const glm::vec3 kDownRotation(45, 0, -10);

Clip Raise() {
  // It ends on the zero pose where Idle begins, which is why Base can join the two with no fade.
  auto c = std::make_shared<AnimationClip>("Raise", 0.4f);
  c->Smooth(kPivot)
      .Position(kPivot, 0, kDownPosition)
      .Rotation(kPivot, 0, kDownRotation)
      .Position(kPivot, 0.4f, glm::vec3(0))
      .Rotation(kPivot, 0.4f, glm::vec3(0));
  return c;
}

Clip Lower() {
  auto c = std::make_shared<AnimationClip>("Lower", 0.5f);
  c->Smooth(kPivot)
      .Position(kPivot, 0, glm::vec3(0))
      .Rotation(kPivot, 0, glm::vec3(0))
      .Position(kPivot, 0.5f, kDownPosition)
      .Rotation(kPivot, 0.5f, kDownRotation);
  return c;
}

/// A slow breath: the item rises and falls a few millimetres.
Clip Idle() {
  // The first and last keys are equal, so the loop closes without a jump; change one and the other
  // must follow.
  auto c = std::make_shared<AnimationClip>("Idle", 3.0f, true);
  c->Smooth(kPivot)
      .Position(kPivot, 0, glm::vec3(0))
      .Position(kPivot, 1.5f, glm::vec3(0.004f, -0.012f, 0))
      .Position(kPivot, 3.0f, glm::vec3(0))
      .Rotation(kPivot, 0, glm::vec3(0))
      .Rotation(kPivot, 1.5f, glm::vec3(1.5f, 0, 0.8f))
      .Rotation(kPivot, 3.0f, glm::vec3(0));
  return c;
}

/// Up behind the shoulder, then down and across through the centre of the view.
Clip Swing() {
  auto c = std::make_shared<AnimationClip>("Swing", 0.65f);
  c->Smooth(kPivot)
      .Position(kPivot, 0, glm::vec3(0))
      .Rotation(kPivot, 0, glm::vec3(0))
      .Position(kPivot, 0.2f, glm::vec3(0.05f, 0.1f, -0.05f))
      .Rotation(kPivot, 0.2f, glm::vec3(-35, -10, -20))
      .Position(kPivot, 0.34f, glm::vec3(-0.15f, -0.03f, 0.2f))
      .Rotation(kPivot, 0.34f, glm::vec3(55, 10, 25))
      .Position(kPivot, 0.65f, glm::vec3(0))
      .Rotation(kPivot, 0.65f, glm::vec3(0));
  // The window opens just after the top of the wind-up at 0.2 s and closes shortly after the
  // blow's lowest key at 0.34 s, about 0.18 s in all. Retiming the keys means moving these events
  // too, or the blade would hit while it is being lifted. The names must match those bound to the
  // axe's animator.
  c->Event(0.24f, "EnableCollider").Event(0.42f, "DisableCollider");
  return c;
}

/// The rod swings back over the shoulder and whips forward, tip toward the water.
Clip Cast() {
  // The last keys, 24 degrees of pitch and the offset (0, -0.02, 0.06), are the pose in which
  // LineOut starts and loops and from which Reel begins. Cast passes into LineOut with no fade, so
  // a change to this pose must be made in all three clips.
  auto c = std::make_shared<AnimationClip>("Cast", 0.8f);
  c->Smooth(kPivot)
      .Rotation(kPivot, 0, glm::vec3(0))
      .Rotation(kPivot, 0.35f, glm::vec3(-50, 0, 4))
      .Rotation(kPivot, 0.6f, glm::vec3(30, 0, -2))
      .Rotation(kPivot, 0.8f, glm::vec3(24, 0, 0))
      .Position(kPivot, 0, glm::vec3(0))
      .Position(kPivot, 0.35f, glm::vec3(0, 0.05f, -0.05f))
      .Position(kPivot, 0.8f, glm::vec3(0, -0.02f, 0.06f));
  return c;
}

/// The rod held out over the water, twitching now and then as if something nibbles.
Clip LineOut() {
  auto c = std::make_shared<AnimationClip>("LineOut", 2.4f, true);
  // The rod is still for the first 1.7 s; the twitch to 29 and back past 23 degrees fills the rest
  // of each 2.4 s round.
  c->Smooth(kPivot)
      .Position(kPivot, 0, glm::vec3(0, -0.02f, 0.06f))
      .Position(kPivot, 2.4f, glm::vec3(0, -0.02f, 0.06f))
      .Rotation(kPivot, 0, glm::vec3(24, 0, 0))
      .Rotation(kPivot, 1.7f, glm::vec3(24, 0, 0))
      .Rotation(kPivot, 1.85f, glm::vec3(29, 0, 1))
      .Rotation(kPivot, 2.0f, glm::vec3(23, 0, 0))
      .Rotation(kPivot, 2.4f, glm::vec3(24, 0, 0));
  return c;
}

/// A pull up and back that lands the fish, then the rod settles into the hand.
Clip Reel() {
  auto c = std::make_shared<AnimationClip>("Reel", 1.0f);
  c->Smooth(kPivot)
      .Position(kPivot, 0, glm::vec3(0, -0.02f, 0.06f))
      .Rotation(kPivot, 0, glm::vec3(24, 0, 0))
      .Position(kPivot, 0.35f, glm::vec3(0, 0.06f, -0.04f))
      .Rotation(kPivot, 0.35f, glm::vec3(-40, 0, 3))
      .Position(kPivot, 1.0f, glm::vec3(0))
      .Rotation(kPivot, 1.0f, glm::vec3(0));
  return c;
}

// One shape serves the single shot and the rattle: the kick peaks a quarter of the way in and
// spends the rest settling. At a length of 0.22 s the peak comes at 0.055 s; at 0.1 s it comes at
// 0.025 s, and the loop repeats ten times a second.
Clip Kick(const char* name, float length, bool loop) {
  auto c = std::make_shared<AnimationClip>(name, length, loop);
  c->Position(kPivot, 0, glm::vec3(0))
      .Rotation(kPivot, 0, glm::vec3(0))
      .Position(kPivot, length * 0.25f, glm::vec3(0, 0.008f, -0.03f))
      .Rotation(kPivot, length * 0.25f, glm::vec3(-6, 0, 1))
      .Position(kPivot, length, glm::vec3(0))
      .Rotation(kPivot, length, glm::vec3(0));
  return c;
}

/// Raise, idle and lower, shared by every item.
std::shared_ptr<AnimatorController> Base() {
  // A new controller on each call, since the callers add states to it; a shared one would collect
  // the states of the axe, rod and guns together.
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("End");
  c->AddState("Raise", Raise()).AddState("Idle", Idle()).AddState("Lower", Lower());
  c->AddTransition("Raise", "Idle").ExitTime(1).Fade(0);
  // "End" works from any state, so an item can be put away in the middle of a swing or cast. The
  // short fade covers the step from that pose to Lower's first key. No transition leads out of
  // Lower.
  c->AddAnyStateTransition("Lower").When("End").Fade(0.05f);
  return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> HeldItemController() {
  // All items of this kind share the one controller, so it is handed out as const.
  static const auto controller = Base();
  return controller;
}

std::shared_ptr<const AnimatorController> AxeController() {
  static const auto controller = [] {
    auto c = Base();
    c->AddTrigger("AXE");
    c->AddState("Swing", Swing());
    c->AddTransition("Idle", "Swing").When("AXE").Fade(0.05f);
    // A blow may also cut the raise short, so the player need not wait for the axe to settle.
    // Swing has no transition to itself: a blow runs its full length unless "End" breaks in.
    c->AddTransition("Raise", "Swing").When("AXE").Fade(0.05f);
    c->AddTransition("Swing", "Idle").ExitTime(1).Fade(0.1f);
    return c;
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> RodController() {
  static const auto controller = [] {
    auto c = Base();
    c->AddTrigger("InFish").AddTrigger("OutFish");
    c->AddState("Cast", Cast()).AddState("LineOut", LineOut()).AddState("Reel", Reel());
    // Casting starts from Idle alone, unlike the axe's swing. LineOut then loops until "OutFish",
    // or until "End" puts the rod away.
    c->AddTransition("Idle", "Cast").When("InFish").Fade(0.05f);
    c->AddTransition("Cast", "LineOut").ExitTime(1).Fade(0);
    c->AddTransition("LineOut", "Reel").When("OutFish").Fade(0.05f);
    c->AddTransition("Reel", "Idle").ExitTime(1).Fade(0.05f);
    return c;
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> GunController() {
  static const auto controller = [] {
    auto c = Base();
    c->AddTrigger("Shoot").AddBool("Shooting");
    c->AddState("Recoil", Kick("Recoil", 0.22f, false)).AddState("Auto", Kick("Auto", 0.1f, true));
    c->AddTransition("Idle", "Recoil").When("Shoot").Fade(0);
    c->AddTransition("Raise", "Recoil").When("Shoot").Fade(0);
    c->AddTransition("Recoil", "Idle").ExitTime(1).Fade(0.05f);
    // "Shooting" is a bool rather than a trigger: Auto loops while it stays true and the opposite
    // condition below returns to Idle. Auto is entered from Idle only, whereas a single "Shoot"
    // can also interrupt Raise.
    c->AddTransition("Idle", "Auto").When("Shooting").Fade(0.03f);
    c->AddTransition("Auto", "Idle").When("Shooting", ConditionMode::IfNot).Fade(0.05f);
    return c;
  }();
  return controller;
}

}  // namespace ember::player
