// Walks out of the camp through the gate to the nearest rabbit or hen, runs it
// down with the axe raised, strikes until it falls and picks up its meat.
#include "content/forest/plan.h"
#include "engine/core/world.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/ai.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/forest_play.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

// Plays the hunt in a fixed order: out through the gate, pick the prey, raise the axe, kill, then
// collect. The hub supplies the buttons to press and the meat count that decides success. The prey
// is chosen only once the player stands outside, so nearest is measured from there.
Routine Hunt(Driver& d) {
  World& world = d.GetWorld();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  GameManager* hub = GameManager::Instance.Get();
  if (!walker || !hub || !hub->pf || !hub->AttackButton || !hub->AxeToggleBtn) {
    d.Fail("no player, hub or attack button in the scene");
    co_return;
  }
  co_await d.StartRoutine(WatchOpening(d));
  const forest::Landmarks& l = forest::DefaultPlan().landmarks;
  d.Shot("spawn");
  // Both stops lie on the gate's bearing, one 2 inside the fence and one 3.5 beyond, so the line
  // between them passes through the gate. A fence radius of 20 gives 18 and 23.5.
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
  // The button is a toggle, so it is tapped only while the axe is not out.
  if (!hub->pf->axe->ActiveSelf()) {
    co_await d.StartRoutine(d.Tap(ShareOf(d, *hub->AxeToggleBtn)));
    co_await Seconds(1.2);
  }
  bool killed = false;
  co_await d.StartRoutine(RunDown(d, walker, prey, hub->AttackButton, &killed, true));
  if (!killed) {
    // The Ref is tested before the name is read, because the animal may be gone by now.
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
  // Success is a rise over this count, not a fixed number, so meat already carried does not
  // matter: 2 must become at least 3.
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
