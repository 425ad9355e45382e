#include "tools/autoplay/moves.h"

#include <cmath>
#include <limits>

#include "content/forest/plan.h"
#include "engine/animation/timeline.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/ai.h"
#include "game/world/horror_ai.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
using namespace ember;

float YawTo(glm::vec3 from, glm::vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

glm::vec3 OnBearing(float degrees, float radius) {
  const float a = glm::radians(degrees);
  return {radius * std::sin(a), 0, radius * std::cos(a)};
}

Object* NearestBearing(const Object& group, float degrees) {
  Object* nearest = nullptr;
  float best = 360;
  for (Object* candidate : group.Children()) {
    const glm::vec3 p = candidate->transform.Position();
    const float off = std::abs(std::remainder(glm::degrees(std::atan2(p.x, p.z)) - degrees, 360.0f));
    if (off < best) best = off, nearest = candidate;
  }
  return nearest;
}

// The view turns 150 degrees for a drag of one screen height.
constexpr float kDegreesPerShare = 150.0f / (9.0f / 16.0f);

Routine WalkTo(Driver& d, kits::FirstPersonController* walker, glm::vec3 target, float near) {
  d.Down(kStickFinger, kStickHome);
  glm::vec2 look = LookHome(d);
  d.Down(kLookFinger, look);
  co_await NextFrame();
  glm::vec3 lastCheck = walker->Owner().transform.Position();
  float lastDistance = FlatDistance(lastCheck, target);
  int sidesteps = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    const glm::vec3 at = walker->Owner().transform.Position();
    const float error = std::remainder(YawTo(at, target) - walker->Yaw(), 360.0f);
    if (FlatDistance(at, target) < near || breakOff) break;
    // Up against something (a hen, a bench) for three seconds, or circling
    // round the spot without getting nearer: a step to one side and on; after
    // three tries, give the caller back the choice.
    if (frame % 90 == 89) {
      const float distance = FlatDistance(at, target);
      const bool stuck = FlatDistance(at, lastCheck) < 0.3f || lastDistance - distance < 0.3f;
      lastCheck = at;
      lastDistance = distance;
      if (stuck && ++sidesteps > 3) break;
      if (stuck) {
        const float side = sidesteps % 2 == 1 ? 0.11f : -0.11f;
        for (int step = 0; step < 30; ++step) {
          d.MoveTo(kStickFinger, kStickHome + glm::vec2(side, step < 15 ? 0.06f : -0.06f));
          co_await NextFrame();
        }
        lastCheck = walker->Owner().transform.Position();
        lastDistance = FlatDistance(lastCheck, target);
        continue;
      }
    }
    look.x += glm::clamp(error, -6.0f, 6.0f) / kDegreesPerShare;
    if (look.x < 0.55f || look.x > 0.95f) {  // out of room: lift and put the finger back
      d.Up(kLookFinger);
      co_await NextFrame();
      look = LookHome(d);
      d.Down(kLookFinger, look);
    } else {
      d.MoveTo(kLookFinger, look);
    }
    d.MoveTo(kStickFinger, kStickHome + glm::vec2(0, std::abs(error) > 30 ? 0.0f : -0.11f));
    co_await NextFrame();
  }
  d.Up(kStickFinger);
  d.Up(kLookFinger);
  co_await NextFrame();
}

Routine Face(Driver& d, kits::FirstPersonController* walker, glm::vec3 target) {
  glm::vec2 look = LookHome(d);
  d.Down(kLookFinger, look);
  co_await NextFrame();
  for (int frame = 0; frame < 200; ++frame) {
    const float error = std::remainder(YawTo(walker->Owner().transform.Position(), target) - walker->Yaw(), 360.0f);
    if (std::abs(error) < 3 || walker->Frozen()) break;  // a held player (dead, asleep) does not turn
    look.x += glm::clamp(error, -4.0f, 4.0f) / kDegreesPerShare;
    d.MoveTo(kLookFinger, look);
    co_await NextFrame();
  }
  d.Up(kLookFinger);
  co_await NextFrame();
}

Routine TiltUntil(Driver& d, std::function<bool()> done, int steps, float step, bool* reached) {
  *reached = done();
  if (*reached) co_return;
  glm::vec2 look = LookHome(d);
  d.Down(kLookFinger, look);
  for (int i = 0; i < steps && !done(); ++i) {
    look.y += step;
    d.MoveTo(kLookFinger, look);
    co_await NextFrame();
  }
  d.Up(kLookFinger);
  co_await Seconds(0.3);
  *reached = done();
}

Routine LookDownUntil(Driver& d, const Object& button, int steps) {
  const Object* shown = &button;
  std::function<bool()> offered = [shown] { return shown->ActiveInHierarchy(); };
  bool reached = false;
  co_await d.StartRoutine(TiltUntil(d, offered, steps, 0.004f, &reached));
}

Routine LevelView(Driver& d, kits::FirstPersonController* walker) {
  if (std::abs(walker->Pitch()) < 3) co_return;
  glm::vec2 look = LookHome(d);
  d.Down(kLookFinger, look);
  co_await NextFrame();
  float direction = walker->Pitch() > 0 ? -1.0f : 1.0f;  // which way a drag turns the view is learnt on the way
  for (int frame = 0; frame < 200 && std::abs(walker->Pitch()) >= 2; ++frame) {
    const float before = std::abs(walker->Pitch());
    look.y += direction * std::min(before, 4.0f) / kDegreesPerShare;
    d.MoveTo(kLookFinger, look);
    co_await NextFrame();
    if (std::abs(walker->Pitch()) > before + 0.01f) direction = -direction;
  }
  d.Up(kLookFinger);
  co_await NextFrame();
}

Routine WatchOpening(Driver& d) {
  co_await NextFrame();
  GameManager* hub = GameManager::Instance.Get();
  if (!hub || !hub->StartScene) co_return;
  bool over = false;
  Ref<Timeline> scene = hub->StartScene;
  std::function<bool()> handedOver = [scene] { return !scene || !scene->Owner().ActiveSelf(); };
  co_await d.StartRoutine(d.WaitFor(handedOver, 30, &over));
  co_await Seconds(0.5);
}

glm::vec2 LookHome(const Driver& d) {
  static constexpr glm::vec2 kSpots[] = {kLookHome, {0.72f, 0.3f}, {0.62f, 0.5f}, {0.8f, 0.2f}, {0.62f, 0.25f}};
  for (glm::vec2 spot : kSpots)
    if (!d.GetWorld().Get<Ui>().IsPointerOverUi(d.Pixels(spot))) return spot;
  return kLookHome;
}

LookDrag::LookDrag(Driver& d) : d_(d), at_(LookHome(d)) { d_.Down(kLookFinger, at_); }

void LookDrag::By(glm::vec2 delta) {
  if (lifted_) {
    at_ = LookHome(d_);
    d_.Down(kLookFinger, at_);
    lifted_ = false;
    return;
  }
  at_ += delta;
  if (at_.x < 0.55f || at_.x > 0.95f || at_.y < 0.15f || at_.y > 0.85f) {
    d_.Up(kLookFinger);
    lifted_ = true;
  } else {
    d_.MoveTo(kLookFinger, at_);
  }
}

// A degree of turn is a drag of 1/150 of the screen's height; the width is 16/9 of it.
glm::vec2 LookShare(const Driver& d, float yawDegrees, float pitchDegrees) {
  // The game turns the view by a finger's travel over the screen's height, on both axes.
  const glm::vec2 screen = d.Pixels({1, 1});
  return glm::vec2(yawDegrees * (screen.y / screen.x), pitchDegrees) / 150.0f;
}

Object* NearestNamed(World& world, const std::string& name, glm::vec3 from) {
  Object* nearest = nullptr;
  for (Object* root : world.Roots())
    if (root->Name() == name && (!nearest || FlatDistance(root->transform.Position(), from) <
                                                 FlatDistance(nearest->transform.Position(), from)))
      nearest = root;
  return nearest;
}

/// Steps back with the stick until `target` is at least `distance` metres away.
Routine BackAway(Driver& d, kits::FirstPersonController* walker, glm::vec3 target, float distance) {
  d.Down(kStickFinger, kStickHome);
  for (int frame = 0; frame < 120 && FlatDistance(walker->Owner().transform.Position(), target) < distance; ++frame) {
    d.MoveTo(kStickFinger, kStickHome + glm::vec2(0, 0.11f));
    co_await NextFrame();
  }
  d.Up(kStickFinger);
  co_await NextFrame();
}

/// Tips the view up or down to `degrees` of pitch (positive looks down).
Routine AimAt(Driver& d, kits::FirstPersonController* walker, std::function<glm::vec3()> target, float tolerance,
              int frames, bool* onTarget, float eyeHeight) {
  *onTarget = false;
  auto error = [&] {
    const glm::vec3 at = target();
    const glm::vec3 eye = walker->Owner().transform.Position() + glm::vec3(0, eyeHeight, 0);
    const float yaw = std::remainder(YawTo(eye, at) - walker->Yaw(), 360.0f);
    const float pitch = glm::degrees(std::atan2(eye.y - at.y, std::max(FlatDistance(eye, at), 0.1f))) - walker->Pitch();
    return glm::vec2(yaw, pitch);
  };
  // The view eases after the finger: drag most of the way, let it settle, and look again.
  for (int frame = 0; frame < frames;) {
    LookDrag look(d);
    co_await NextFrame();
    for (; frame < frames; ++frame) {
      const glm::vec2 e = error();
      if (std::abs(e.x) < tolerance && std::abs(e.y) < tolerance) break;
      look.By(LookShare(d, glm::clamp(e.x * 0.5f, -4.0f, 4.0f), glm::clamp(e.y * 0.5f, -3.0f, 3.0f)));
      co_await NextFrame();
    }
    look.Lift();
    for (int settle = 0; settle < 8; ++settle, ++frame) co_await NextFrame();
    const glm::vec2 e = error();
    if (std::abs(e.x) < tolerance && std::abs(e.y) < tolerance) {
      *onTarget = true;
      co_return;
    }
  }
}

Routine PitchTo(Driver& d, kits::FirstPersonController* walker, float degrees) {
  LookDrag look(d);
  co_await NextFrame();
  for (int frame = 0; frame < 200 && std::abs(degrees - walker->Pitch()) > 2; ++frame) {
    look.By(LookShare(d, 0, glm::clamp(degrees - walker->Pitch(), -4.0f, 4.0f)));
    co_await NextFrame();
  }
  look.Lift();
  co_await NextFrame();
}

Routine LookDownAt(Driver& d, kits::FirstPersonController* walker, glm::vec3 target, Ref<Object> button,
                   bool* offered) {
  *offered = false;
  // From the side the player comes from first, then from the others in turn,
  // for when a rail or a stone hides it from one side.
  const glm::vec3 from = walker->Owner().transform.Position();
  const float toward = glm::degrees(std::atan2(from.x - target.x, from.z - target.z));
  for (int side = 0; side < 4 && !*offered; ++side) {
    const glm::vec3 stand = target + OnBearing(toward + 90.0f * side, 1.4f);
    co_await d.StartRoutine(WalkTo(d, walker, stand, 0.35f));
    co_await d.StartRoutine(Face(d, walker, target));
    co_await d.StartRoutine(PitchTo(d, walker, 10));
    glm::vec2 look = LookHome(d);
    d.Down(kLookFinger, look);
    for (int step = 0; step < 120 && !button->ActiveInHierarchy(); ++step) {
      look.y += 0.003f;
      d.MoveTo(kLookFinger, look);
      co_await NextFrame();
    }
    d.Up(kLookFinger);
    co_await Seconds(0.3);
    *offered = button && button->ActiveInHierarchy();
  }
}

namespace {
// Metres from the player's feet to the animal: the blade sweeps the ground
// about an arm's length ahead and passes over what is nearer.
constexpr float kStrikeReach = 1.6f, kStandOff = 1.2f, kTooClose = 0.95f;
constexpr float kStrikePitch = 30;  // degrees down at most: a steeper look swings the blade in by the feet

}  // namespace

/// Follows the animal with stick and look, the view pitched onto it, and taps
/// the attack button whenever it is within reach and in the middle of the view.
Routine RunDown(Driver& d, kits::FirstPersonController* walker, Ref<Ai> prey, Ref<Object> attack, bool* killed,
                bool shots, float seconds) {
  d.Down(kStickFinger, kStickHome);
  LookDrag look(d);
  double lastSwing = -10;
  bool seenNear = false, struck = false;
  int tooClose = 0;  // frames the prey has been inside the blade's sweep
  int blocked = 0;   // frames the distance to it has not changed
  float lastDistance = 0;
  co_await NextFrame();
  const double until = d.GetWorld().time.time + seconds;
  while (d.GetWorld().time.time < until && prey && !prey->isDead) {
    const Transform& eye = walker->Owner().transform;
    const glm::vec3 at = eye.Position();
    const glm::vec3 target = prey->GetTransform().Position() + glm::vec3(0, 0.2f, 0);
    const float distance = FlatDistance(at, target);
    const float yawError = std::remainder(YawTo(at, target) - walker->Yaw(), 360.0f);
    // The eye stands about 1.6 m over the feet; a positive pitch looks down.
    const float wantPitch =
        std::min(kStrikePitch, glm::degrees(std::atan2(at.y + 1.6f - target.y, std::max(distance, 0.3f))));
    const float pitchError = wantPitch - walker->Pitch();
    look.By(LookShare(d, glm::clamp(yawError, -6.0f, 6.0f), glm::clamp(pitchError, -4.0f, 4.0f)));
    const bool onCourse = std::abs(yawError) < 30;
    const float stride = !onCourse ? 0 : distance > kStandOff ? -0.11f : distance < kTooClose ? 0.08f : 0;
    // Too close for the blade for a second: something behind stops the step
    // back (a bed, a tent), so step aside as well, one way and then the other.
    tooClose = distance < kTooClose ? tooClose + 1 : 0;
    const float aside = tooClose < 30 ? 0 : (tooClose / 45) % 2 == 0 ? 0.11f : -0.11f;
    d.MoveTo(kStickFinger, kStickHome + glm::vec2(aside, stride));
    if (shots && !seenNear && distance < 3) {
      seenNear = true;
      d.Shot("prey-near");
    }
    // Held off just out of reach (a bed, a log between): a swing may still land.
    blocked = distance < kStrikeReach + 0.4f && std::abs(distance - lastDistance) < 0.02f ? blocked + 1 : 0;
    lastDistance = distance;
    const float reach = blocked > 20 ? kStrikeReach + 0.4f : kStrikeReach;
    const double now = d.GetWorld().time.time;
    if (distance < reach && distance > kTooClose && std::abs(yawError) < 15 && std::abs(pitchError) < 15 &&
        now - lastSwing > 0.8) {
      lastSwing = now;
      d.StartRoutine(d.Tap(ShareOf(d, *attack)));
    }
    if (shots && !struck && prey->currentHealth < prey->maxHealth) {
      struck = true;
      d.Shot("first-blow");
    }
    co_await NextFrame();
  }
  d.Up(kStickFinger);
  look.Lift();
  *killed = prey && prey->isDead;
  co_await NextFrame();
}

namespace {
/// A wolf that would bite: alive, not one that waits to be struck, near.
Ai* ComingWolf(World& world, glm::vec3 from, float within) {
  for (Ai* ai : world.FindObjectsOfType<Ai>())
    if (ai->aiType == AIType::Wolf && !ai->isDead && !ai->IsManualAgro &&
        FlatDistance(from, ai->GetTransform().Position()) < within)
      return ai;
  return nullptr;
}
}  // namespace

Routine FendOffWolves(Driver& d, kits::FirstPersonController* walker, GameManager* hub, float within) {
  for (int fought = 0; fought < 4; ++fought) {
    Ref<Ai> wolf(ComingWolf(d.GetWorld(), walker->Owner().transform.Position(), within));
    if (!wolf) co_return;
    d.Say("fending off " + wolf->Owner().Name());
    if (!hub->pf->axe->ActiveSelf()) {
      co_await d.StartRoutine(d.Tap(ShareOf(d, *hub->AxeToggleBtn)));
      co_await Seconds(1.2);
    }
    bool killed = false;
    co_await d.StartRoutine(RunDown(d, walker, wolf, hub->AttackButton, &killed, false, 15));
  }
}

Routine EatWhenHungry(Driver& d, GameManager* hub, float below) {
  auto shown = [](const Ref<Object>& o) { return o && o->ActiveInHierarchy(); };
  if (hub->CurrentHunger >= below || hub->TotalFleshInInventory <= 0 || hub->IsDead) co_return;
  if (!shown(hub->EatBtn) && shown(hub->FleshToggleBtn)) {
    co_await d.StartRoutine(d.Tap(ShareOf(d, *hub->FleshToggleBtn)));
    co_await Seconds(1.2);
  }
  for (int bite = 0; bite < 3 && hub->CurrentHunger < 90 && shown(hub->EatBtn); ++bite) {
    co_await d.StartRoutine(d.Tap(ShareOf(d, *hub->EatBtn)));
    co_await Seconds(0.8);
  }
  d.Say("ate: hunger " + std::to_string(static_cast<int>(hub->CurrentHunger)) + ", health " +
        std::to_string(static_cast<int>(hub->CurrentHealth)));
  if (!hub->pf->axe->ActiveSelf() && shown(hub->AxeToggleBtn)) {
    co_await d.StartRoutine(d.Tap(ShareOf(d, *hub->AxeToggleBtn)));
    co_await Seconds(1.2);
  }
}

Routine OpenCraftingTable(Driver& d, kits::FirstPersonController* walker, GameManager* hub, bool* opened) {
  *opened = hub->CraftingPanal->ActiveInHierarchy();
  if (*opened) co_return;
  const glm::vec3 table = hub->levelManager->CraftingTable->transform.Position();
  co_await d.StartRoutine(WalkTo(d, walker, table, 2.2f));
  co_await d.StartRoutine(Face(d, walker, table));
  co_await d.StartRoutine(LevelView(d, walker));
  co_await d.StartRoutine(LookDownUntil(d, *hub->InteractButton, 70));
  if (!hub->InteractButton->ActiveInHierarchy()) co_return;
  co_await d.StartRoutine(d.Tap(ShareOf(d, *hub->InteractButton)));
  co_await Seconds(0.8);
  *opened = hub->CraftingPanal->ActiveInHierarchy();
}

Routine OutOnTheLakePath(Driver& d, kits::FirstPersonController* walker) {
  const forest::ForestPlan& plan = forest::DefaultPlan();
  const forest::Landmarks& l = plan.landmarks;
  const glm::vec2 bend = plan.paths[0].points[2];
  const glm::vec2 on = glm::mix(plan.paths[0].points[2], plan.paths[0].points[3], 0.5f);
  co_await d.StartRoutine(WalkTo(d, walker, OnBearing(l.gateAngle, l.fenceRadius - 2), 0.6f));
  co_await d.StartRoutine(WalkTo(d, walker, OnBearing(l.gateAngle, l.fenceRadius + 3.5f), 0.6f));
  co_await d.StartRoutine(WalkTo(d, walker, {bend.x, 0, bend.y}, 0.8f));
  co_await d.StartRoutine(WalkTo(d, walker, {on.x, 0, on.y}, 0.8f));
}

namespace {
/// The nearest thing that means the player harm: a night monster, else a wolf.
Object* NearestThreat(World& world, glm::vec3 from) {
  Object* nearest = nullptr;
  float best = 40;
  for (HorrorAI* monster : world.FindObjectsOfType<HorrorAI>())
    if (const float far = FlatDistance(from, monster->Owner().transform.Position()); far < best)
      best = far, nearest = &monster->Owner();
  if (nearest) return nearest;
  best = 12;
  for (Ai* ai : world.FindObjectsOfType<Ai>())
    if (ai->aiType == AIType::Wolf && !ai->isDead)
      if (const float far = FlatDistance(from, ai->GetTransform().Position()); far < best)
        best = far, nearest = &ai->Owner();
  return nearest;
}
}  // namespace

Routine GiveUpToTheNight(Driver& d, kits::FirstPersonController* walker, GameManager* hub, float seconds, bool* dead) {
  World& world = d.GetWorld();
  const double until = world.time.time + seconds;
  while (!hub->IsDead && world.time.time < until) {
    if (Object* threat = NearestThreat(world, walker->Owner().transform.Position()))
      co_await d.StartRoutine(Face(d, walker, threat->transform.Position()));
    co_await Seconds(0.5);
  }
  *dead = hub->IsDead;
}

}  // namespace emberwood::autoplay
