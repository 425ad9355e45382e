// The garage's third job from the menu: the paint gun from the bench over the
// primed car until the paint bar is full, then each loose part on the floor
// picked up and put back in its marked place on the shelves; the fourth job
// is then unlocked.
#include <fmt/format.h>

#include "content/garage/garage_levels.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/game_level.h"
#include "game/levelmodes/paint_coverage.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/inventory_item.h"
#include "kits/firstperson/put_back_place.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/paint_moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

// Runs the job as one coroutine, awaiting each step before the next begins. The ok flag carries a
// step's outcome back and is tested before going on, so a failed step ends the run before later
// ones act on a wrong state. The paint stage has to raise the level's ObjectiveCount before a part
// is fetched, and each part must dock before the next is approached. MakeJob3 pairs the routine
// with its starting save.
Routine Job3(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(IntoLevel(d, 3, &ok));
  if (!ok) co_return;
  co_await Seconds(1.5f);
  d.Shot("workshop");
  GameManager* hub = GameManager::Instance.Get();
  GameLevel* level = hub ? hub->CurreentLevel.Get() : nullptr;
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  Object* car = world.Find("Level3/WorkCar");
  PaintCoverage* paint = car ? car->GetComponent<PaintCoverage>() : nullptr;
  // An empty Pickups list is refused here, since the loop below would run zero times and reach the
  // win check with nothing carried.
  if (!level || !walker || !car || !paint || !level->PaintMachine || level->Pickups.empty()) {
    d.Fail("no garage job, player, car, paint gun or parts");
    co_return;
  }
  // Taken before the job pays out, so the expected total follows the save: 350 coins here plus the
  // reward.
  const int coins = world.Get<Prefs>().GetInt("Coins");
  co_await d.StartRoutine(TakeFromBench(d, walker, car, level->PaintMachine.Get(), &ok));
  if (!ok) co_return;
  co_await Seconds(0.5f);
  d.Shot("paint-gun");
  co_await d.StartRoutine(CoverTheCar(d, walker, paint, car, "the paint", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(d.WaitFor([level] { return level->ObjectiveCount >= 1; }, 2, &ok));
  if (!ok) {
    d.Fail("the full paint bar did not bring the parts");
    co_return;
  }
  co_await Seconds(0.5f);
  d.Shot("painted");
  // The parts lie between the car and the shelves: round the car's tail to that side first.
  const glm::vec3 c = car->transform.Position();
  const glm::vec3 me = walker->Owner().transform.Position();
  // Two legs keep the walk from cutting diagonally through the car. With the car at x 10, z 5 and
  // the player at x 8, they end at (8, 2.1) and (11.95, 2.1).
  if (me.x < c.x) {
    std::vector<glm::vec2> roundTheTail = {{me.x, c.z - 2.9f}, {c.x + 1.95f, c.z - 2.9f}};
    co_await d.StartRoutine(WalkVia(d, walker, roundTheTail));
  }
  for (const Ref<Object>& part : level->Pickups) {
    auto* item = part ? part->GetComponent<kits::InventoryItem>() : nullptr;
    if (!item || !item->putBackPlace) continue;
    const glm::vec3 lying = part->transform.Position();
    const glm::vec3 from = walker->Owner().transform.Position() - lying;
    // The small x offset keeps normalize from dividing by zero when the player is exactly above
    // the part. The stop is 1.1 short of it on the player's own side: coming from 3 in x and 4 in
    // z, about (0.66, 0.88) from the part.
    const glm::vec2 toward = glm::normalize(glm::vec2(from.x, from.z) + glm::vec2(0.01f, 0));
    std::vector<glm::vec2> toThePart = {glm::vec2(lying.x, lying.z) + toward * 1.1f};
    co_await d.StartRoutine(WalkVia(d, walker, toThePart));
    co_await d.StartRoutine(UseOn(d, walker, lying + glm::vec3(0, 0.08f, 0), &ok));
    if (!ok) {
      d.Fail(fmt::format("{} was not offered", part->Name()));
      co_return;
    }
    co_await Seconds(0.4f);
    d.Shot(fmt::format("carry-{}", part->Name()));
    const glm::vec3 place = item->putBackPlace->Owner().transform.Position();
    std::vector<glm::vec2> toTheShelf = {{place.x - 1.4f, place.z}};
    co_await d.StartRoutine(WalkVia(d, walker, toTheShelf));
    co_await d.StartRoutine(UseOn(d, walker, place + glm::vec3(0, 0.15f, 0), &ok));
    if (!ok) {
      d.Fail(fmt::format("the shelf did not take {}", part->Name()));
      co_return;
    }
    co_await d.StartRoutine(d.WaitFor([item] { return item->Docked(); }, 2, &ok));
    if (!ok) {
      d.Fail(fmt::format("{} did not settle on the shelf", part->Name()));
      co_return;
    }
  }
  d.Shot("shelves");
  // Level() counts from zero, so the third job's reward is at index 2.
  co_await d.StartRoutine(CheckWin(d, 3, coins + garage::Level(2).reward, 8));
}

Script MakeJob3() {
  Script s{"garage-3", "garage", "won the garage's third job from the menu: the car painted, the parts on the shelves",
           500, Job3};
  s.save = {{"FirstTime", 1}, {"UnlockLevel", 2}, {"Coins", 350}};  // two jobs done
  return s;
}
const RegisterScript kGarage3(MakeJob3());

}  // namespace
}  // namespace emberwood::autoplay
