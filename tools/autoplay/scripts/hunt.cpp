// Walks out of the camp through the gate to the nearest rabbit or hen, runs it
// down with the axe raised, strikes until it falls and picks up its meat.
#include <cmath>
#include <limits>

#include "content/forest/plan.h"
#include "engine/core/world.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/ai.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/walking.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

// Metres from the player's feet to the animal: the blade sweeps the ground
// about an arm's length ahead and passes over what is nearer.
constexpr float kStrikeReach = 1.6f, kStandOff = 1.2f, kTooClose = 0.95f;
constexpr float kStrikePitch = 30;  // degrees down at most: a steeper look swings the blade in by the feet

/// The nearest living animal that does not bite back.
Ai* NearestPrey(World& world, glm::vec3 from) {
  Ai* best = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (Ai* ai : world.FindObjectsOfType<Ai>()) {
    if (ai->isDead || ai->aiType == AIType::Wolf) continue;
    const float d = Flat(from, ai->GetTransform().Position());
    if (d < nearest) nearest = d, best = ai;
  }
  return best;
}

/// Follows the animal with stick and look, the view pitched onto it, and taps
/// the attack button whenever it is within reach and in the middle of the view.
Routine RunDown(Driver& d, kits::FirstPersonController* walker, Ref<Ai> prey, Ref<Object> attack, bool* killed) {
  d.Down(kStick, kStickHome);
  LookDrag look(d);
  double lastSwing = -10;
  bool seenNear = false, struck = false;
  co_await NextFrame();
  for (int frame = 0; frame < 6000 && prey && !prey->isDead; ++frame) {
    const Transform& eye = walker->Owner().transform;
    const glm::vec3 at = eye.Position();
    const glm::vec3 target = prey->GetTransform().Position() + glm::vec3(0, 0.2f, 0);
    const float distance = Flat(at, target);
    const float yawError = std::remainder(YawTo(at, target) - walker->Yaw(), 360.0f);
    // The eye stands about 1.6 m over the feet; a positive pitch looks down.
    const float wantPitch =
        std::min(kStrikePitch, glm::degrees(std::atan2(at.y + 1.6f - target.y, std::max(distance, 0.3f))));
    const float pitchError = wantPitch - walker->Pitch();
    look.By(LookShare(glm::clamp(yawError, -6.0f, 6.0f), glm::clamp(pitchError, -4.0f, 4.0f)));
    const bool onCourse = std::abs(yawError) < 30;
    const float stride = !onCourse ? 0 : distance > kStandOff ? -0.11f : distance < kTooClose ? 0.08f : 0;
    d.MoveTo(kStick, kStickHome + glm::vec2(0, stride));
    if (!seenNear && distance < 3) {
      seenNear = true;
      d.Shot("prey-near");
    }
    const double now = d.GetWorld().time.time;
    if (distance < kStrikeReach && distance > kTooClose && std::abs(yawError) < 15 && std::abs(pitchError) < 15 &&
        now - lastSwing > 0.8) {
      lastSwing = now;
      d.StartRoutine(d.Tap(ShareOf(d, *attack)));
    }
    if (!struck && prey->currentHealth < prey->maxHealth) {
      struck = true;
      d.Shot("first-blow");
    }
    co_await NextFrame();
  }
  d.Up(kStick);
  look.Lift();
  *killed = prey && prey->isDead;
  co_await NextFrame();
}

Routine Hunt(Driver& d) {
  World& world = d.GetWorld();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  GameManager* hub = GameManager::Instance.Get();
  if (!walker || !hub || !hub->pf || !hub->AttackButton || !hub->AxeToggleBtn) {
    d.Fail("no player, hub or attack button in the scene");
    co_return;
  }
  const forest::Landmarks& l = forest::DefaultPlan().landmarks;
  d.Shot("spawn");
  co_await d.StartRoutine(WalkTo(d, walker, OnBearing(l.gateAngle, l.fenceRadius - 2), 0.6f));
  co_await d.StartRoutine(WalkTo(d, walker, OnBearing(l.gateAngle, l.fenceRadius + 3.5f), 0.6f));

  Ai* found = NearestPrey(world, walker->Owner().transform.Position());
  if (!found) {
    d.Fail("no rabbit or hen lives in the forest");
    co_return;
  }
  Ref<Ai> prey(found);
  d.Say("hunting " + prey->Owner().Name());
  co_await d.StartRoutine(Face(d, walker, prey->GetTransform().Position()));
  d.Shot("prey-far");
  if (!hub->pf->axe->ActiveSelf()) {
    co_await d.StartRoutine(d.Tap(ShareOf(d, *hub->AxeToggleBtn)));
    co_await Seconds(1.2);
  }
  bool killed = false;
  co_await d.StartRoutine(RunDown(d, walker, prey, hub->AttackButton, &killed));
  if (!killed) {
    d.Fail("the axe did not bring down " + (prey ? prey->Owner().Name() : std::string("the animal")));
    co_return;
  }
  co_await Seconds(0.4);
  d.Shot("fallen");
  co_await Seconds(1.2);

  Object* meat = NearestNamed(world, "RawMeat (Clone)", walker->Owner().transform.Position());
  if (!meat) {
    d.Fail("the animal left no meat");
    co_return;
  }
  d.Shot("meat");
  const int before = hub->TotalFleshInInventory;
  bool offered = false;
  co_await d.StartRoutine(LookDownAt(d, walker, meat->transform.Position(), hub->InteractButton, &offered));
  if (!offered) {
    d.Fail("the use button never offered the meat");
    co_return;
  }
  d.Shot("meat-in-view");
  co_await d.StartRoutine(d.Tap(ShareOf(d, *hub->InteractButton)));
  co_await Seconds(1.0);
  d.Shot("picked");
  if (hub->TotalFleshInInventory > before)
    d.Succeed();
  else
    d.Fail("the meat did not reach the bag");
}

const RegisterScript kHunt({"hunt", "forest",
                            "walked out of the camp, killed a rabbit or hen with the axe and took its meat", 240, Hunt,
                            "GamePlay"});

}  // namespace
}  // namespace emberwood::autoplay
