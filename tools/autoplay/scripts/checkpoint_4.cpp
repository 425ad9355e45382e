// The checkpoint's fourth level from the menu, with the levels before it won:
// the intro holds until the player goes on, then the car by the barrier is
// driven through the town to the depot before the countdown runs out, and
// the player walks into the depot's shed; the next level unlocked.
#include "content/checkpoint/levels.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/levelmodes/level_handler.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/vehicle/vehicle_controller.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

/// Walks to the car, gets in, drives to the depot's yard and walks into the shed.
Routine ToTheDepot(Driver& d, bool* ok) {
  World& world = d.GetWorld();
  GameManager* hub = GameManager::Instance.Get();
  LevelHandler* level = hub->CLevel.Get();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  const glm::vec3 car = level->CurrentCar->GetTransform().Position();
  co_await d.StartRoutine(WalkTo(d, walker, car + glm::vec3(0, 0, 2.3f), 0.4f));
  co_await d.StartRoutine(TapOn(d, "DriveBtn", ok, 5));
  if (!*ok) co_return;
  co_await d.StartRoutine(d.WaitFor([hub] { return hub->RCCUi && hub->RCCUi->ActiveSelf(); }, 20, ok));
  if (!*ok) {
    d.Fail("the car's controls did not come");
    co_return;
  }
  d.Shot("driving");
  const std::vector<glm::vec2> road = {{car.x + 8, -34}, {30, -34}, {60, -34}, {72, -34.5f}, {75, -35}};
  co_await d.StartRoutine(DriveThrough(d, road, 32, ok));
  if (!*ok) co_return;
  // Out of the car in the yard: the player stands by the shed.
  co_await d.StartRoutine(d.WaitFor([hub] { return hub->pf && hub->pf->Owner().ActiveSelf(); }, 10, ok));
  if (!*ok) {
    d.Fail("the player did not get out at the depot");
    co_return;
  }
  d.Shot("at-the-depot");
  const glm::vec3 feet = walker->Owner().transform.Position();
  co_await d.StartRoutine(WalkTo(d, walker, glm::vec3(75.5f, feet.y, -27.6f), 0.4f));
}

Routine Level4(Driver& d) {
  bool ok = false;
  co_await d.StartRoutine(IntoLevel(d, 4, &ok));
  if (!ok) co_return;
  co_await Seconds(4);
  d.Shot("intro");
  co_await d.StartRoutine(TapOn(d, "PauseBtn", &ok, 15));
  if (!ok) co_return;
  GameManager* hub = GameManager::Instance.Get();
  co_await d.StartRoutine(d.WaitFor([hub] { return hub->pf && hub->pf->Owner().ActiveSelf(); }, 15, &ok));
  if (!ok) {
    d.Fail("the intro did not hand over");
    co_return;
  }
  const int coins = d.GetWorld().Get<Prefs>().GetInt("Coins");
  co_await d.StartRoutine(ToTheDepot(d, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(CheckWin(d, 4, coins + checkpoint::Level(3).reward, 20));
}

Script MakeLevel4() {
  Script s{"checkpoint-4", "checkpoint", "drove through the town to the depot in time: level 5 unlocked", 400, Level4};
  s.save = {{"FirstTime", 1}, {"UnlockLevel", 3}, {"Coins", 700}};  // a player back for more
  return s;
}
const RegisterScript kCheckpoint4(MakeLevel4());

}  // namespace
}  // namespace emberwood::autoplay
