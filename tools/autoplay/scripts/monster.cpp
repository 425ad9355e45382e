// From a save where the first monster has shown itself and the torch is made:
// takes the torch, walks out of the camp along the lake path, waits there for
// the night, lets the monster that comes for it get close, and drives it off
// with the torch's beam until it is gone.
#include <cmath>

#include "content/forest/plan.h"
#include "engine/core/world.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/horror_ai.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/forest_play.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

constexpr float kSeen = 16;    // metres: close enough to make out in the dark
constexpr float kLightUp = 9;  // metres: when the torch goes on
constexpr float kNightWait = 420;

Routine Monster(Driver& d) {
  World& world = d.GetWorld();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  GameManager* hub = GameManager::Instance.Get();
  if (!walker || !hub || !hub->pf || !hub->EquipLightBtn || !hub->LightOnOffBtn) {
    d.Fail("no player, hub or torch buttons in the scene");
    co_return;
  }
  d.Shot("camp");

  // The torch in hand, switched off until it is needed.
  bool reached = false;
  co_await d.StartRoutine(d.WaitFor([&] { return hub->EquipLightBtn->ActiveInHierarchy(); }, 5, &reached));
  if (!reached) {
    d.Fail("the save owns the torch, but no button offers it");
    co_return;
  }
  co_await d.StartRoutine(d.Tap(ShareOf(d.GetWorld(), *hub->EquipLightBtn)));
  co_await Seconds(1.2);
  if (LampOn(*hub)) {
    co_await d.StartRoutine(d.Tap(ShareOf(d.GetWorld(), *hub->LightOnOffBtn)));
    co_await Seconds(0.3);
  }

  // Out through the gate and down the lake path, past the reach of the fire's safety.
  const forest::ForestPlan& plan = forest::DefaultPlan();
  const forest::Landmarks& l = plan.landmarks;
  const glm::vec2 bend = plan.paths[0].points[2], on = glm::mix(plan.paths[0].points[2], plan.paths[0].points[3], 0.5f);
  co_await d.StartRoutine(WalkTo(d, walker, OnBearing(l.gateAngle, l.fenceRadius - 2), 0.6f));
  co_await d.StartRoutine(WalkTo(d, walker, OnBearing(l.gateAngle, l.fenceRadius + 3.5f), 0.6f));
  co_await d.StartRoutine(WalkTo(d, walker, {bend.x, 0, bend.y}, 0.8f));
  co_await d.StartRoutine(WalkTo(d, walker, {on.x, 0, on.y}, 0.8f));
  if (hub->IsSafe) {
    d.Fail("still inside the camp's safe area on the lake path");
    co_return;
  }
  d.Shot("out-on-the-path");

  // Waiting for the dark, with an eye on the wolves; the torch back in hand after a fight.
  for (double until = world.time.time + kNightWait; !hub->IsNight && world.time.time < until;) {
    co_await d.StartRoutine(FendOffWolves(d, walker, hub, 8));
    if (!hub->pf->HandWithFlashLight->ActiveSelf()) {
      co_await d.StartRoutine(d.Tap(ShareOf(d.GetWorld(), *hub->EquipLightBtn)));
      co_await Seconds(1.2);
      if (LampOn(*hub)) co_await d.StartRoutine(d.Tap(ShareOf(d.GetWorld(), *hub->LightOnOffBtn)));
    }
    co_await Seconds(0.5);
  }
  reached = hub->IsNight;
  if (!reached) {
    d.Fail("night never fell");
    co_return;
  }
  d.Shot("night");
  HorrorAI* monster = nullptr;
  co_await d.StartRoutine(d.WaitFor(
      [&] {
        monster = world.FindObjectOfType<HorrorAI>();
        return monster != nullptr;
      },
      30, &reached));
  if (!reached) {
    d.Fail("no monster came for a player out in the night");
    co_return;
  }
  const Ref<Object> body = monster->Owner();
  d.Say("a monster is out there: " + body->Name());

  // Watch it come, turning to keep it ahead; light it up once it is near.
  auto distance = [&] { return FlatDistance(body->transform.Position(), walker->Owner().transform.Position()); };
  bool seen = false;
  for (int look = 0; look < 120 && body && distance() > kLightUp; ++look) {
    co_await d.StartRoutine(Face(d, walker, body->transform.Position()));
    if (!seen && body && distance() < kSeen) {
      d.Shot("it-comes");
      seen = true;
    }
    co_await Seconds(0.25);
  }
  if (!body || distance() > kLightUp) {
    d.Fail("the monster never came close");
    co_return;
  }
  co_await d.StartRoutine(Face(d, walker, body->transform.Position()));
  co_await d.StartRoutine(d.Tap(ShareOf(d.GetWorld(), *hub->LightOnOffBtn)));
  co_await d.StartRoutine(d.WaitFor([&] { return !body || !monster->CanMove; }, 2, &reached));
  if (!reached || !LampOn(*hub)) {
    d.Fail("the torch's beam did not stop the monster");
    co_return;
  }
  d.Shot("in-the-beam");
  co_await d.StartRoutine(d.WaitFor([&] { return !body || monster->isReturning; }, 8, &reached));
  if (!body) {
    d.Fail("the monster vanished without fleeing");
    co_return;
  }
  co_await Seconds(1);
  d.Shot("it-flees");
  // The torch off again: a beam that caught it once more would stun it anew.
  co_await d.StartRoutine(d.Tap(ShareOf(d.GetWorld(), *hub->LightOnOffBtn)));
  // A beam that caught it again just before going off stuns it anew: 6 s still, 6 s running.
  co_await d.StartRoutine(d.WaitFor([&] { return !body; }, 25, &reached));
  if (!reached) {
    d.Fail("the fleeing monster never left");
    co_return;
  }
  d.Shot("gone");
  d.Succeed();
}

const RegisterScript kMonster([] {
  Script s{"monster", "forest", "out in the night, met a monster and drove it off with the torch",
           560,       Monster,  "GamePlay"};
  s.save = {{"FirstPlay", 1}, {"Monster1", 1}, {"FlashLight", 1}};
  return s;
}());

}  // namespace
}  // namespace emberwood::autoplay
