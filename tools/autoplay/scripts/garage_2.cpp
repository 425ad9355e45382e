// The garage's second job from the menu: in through the workshop's door, the
// grinder from the bench over every patch of rust, then the paint gun over the
// whole car until the paint bar is full; the third job is then unlocked.
#include <functional>

#include "content/garage/garage_levels.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/game_level.h"
#include "game/levelmodes/paint_coverage.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/paint_moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

/// The coverage whose patches the tool's nozzle lays.
PaintCoverage* CoverageOf(World& world, const Object& tool) {
  for (PaintCoverage* c : world.FindObjectsOfType<PaintCoverage>())
    if (c->nozzle && c->nozzle->Parent() == &tool) return c;
  return nullptr;
}

Routine Job2(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(IntoLevel(d, 2, &ok));
  if (!ok) co_return;
  co_await Seconds(1.5f);
  d.Shot("yard");
  GameManager* hub = GameManager::Instance.Get();
  GameLevel* level = hub ? hub->CurreentLevel.Get() : nullptr;
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  Object* car = world.Find("Level2/WorkCar");
  if (!level || !walker || !car || !level->Grinder || !level->PaintMachine) {
    d.Fail("no garage job, player, car or tools");
    co_return;
  }
  const int coins = world.Get<Prefs>().GetInt("Coins");
  PaintCoverage* rust = CoverageOf(world, *level->Grinder);
  PaintCoverage* paint = CoverageOf(world, *level->PaintMachine);
  if (!rust || !paint) {
    d.Fail("the tools lay no patches");
    co_return;
  }
  // In through the door: the grinder is offered.
  std::vector<glm::vec2> inTheDoor = {{24, 6.2f}};
  co_await d.StartRoutine(WalkVia(d, walker, inTheDoor));
  co_await d.StartRoutine(d.WaitFor([level] { return level->ObjectiveCount >= 1; }, 2, &ok));
  if (!ok) {
    d.Fail("walking in did not offer the grinder");
    co_return;
  }
  d.Shot("rusty-car");
  co_await d.StartRoutine(TakeFromBench(d, walker, car, level->Grinder.Get(), &ok));
  if (!ok) co_return;
  co_await Seconds(0.5f);
  d.Shot("grinder");
  co_await d.StartRoutine(CoverTheCar(d, walker, rust, car, "the grinder", &ok));
  if (!ok) co_return;
  d.Shot("bare-metal");
  // The grinder is back on the bench; the paint gun next to it is offered now.
  co_await d.StartRoutine(TakeFromBench(d, walker, car, level->PaintMachine.Get(), &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(CoverTheCar(d, walker, paint, car, "the paint", &ok));
  if (!ok) co_return;
  // A look over the new coat before the job's end comes up.
  std::function<glm::vec3()> wholeCar = [car] { return car->transform.Position() + glm::vec3(0, 0.6f, 0); };
  bool onCar = false;
  co_await d.StartRoutine(AimAt(d, walker, wholeCar, 3, 30, &onCar));
  d.Shot("painted");
  co_await d.StartRoutine(CheckWin(d, 2, coins + garage::Level(1).reward, 8));
}

Script MakeJob2() {
  Script s{"garage-2", "garage", "won the garage's second job from the menu: the rust ground off, the car painted", 500,
           Job2};
  s.save = {{"FirstTime", 1}, {"UnlockLevel", 1}, {"Coins", 150}};  // the first job done
  return s;
}
const RegisterScript kGarage2(MakeJob2());

}  // namespace
}  // namespace emberwood::autoplay
