// The checkpoint's last level from the menu, with the levels before it won:
// bandage the wounded, get into the car below the hospital, sit out its
// intro, drive to the depot before the dead close the road, and walk into
// the shed. The last level unlocks nothing more; the next-level button
// starts over at the first.
#include "content/checkpoint/levels.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/vehicle/vehicle_controller.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

Routine Level7(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(IntoLevel(d, 7, &ok));
  if (!ok) co_return;
  co_await Seconds(2);
  GameManager* hub = GameManager::Instance.Get();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  if (!hub || !walker) {
    d.Fail("no hub or player in the hospital");
    co_return;
  }
  const int coins = world.Get<Prefs>().GetInt("Coins");
  int treated = 0;
  co_await d.StartRoutine(BandageWounded(d, walker, 3, &treated));
  if (treated != 3) {
    d.Fail("not every wounded soldier could be bandaged");
    co_return;
  }
  // Down the track to the car; its intro plays before the controls come.
  co_await d.StartRoutine(WalkTo(d, walker, glm::vec3(4, walker->Owner().transform.Position().y, -20), 1));
  co_await d.StartRoutine(GetInTheCar(d, walker, 25, &ok));
  if (!ok) co_return;
  d.Shot("driving");
  const glm::vec3 car = hub->PlayerCar->GetTransform().Position();
  const std::vector<glm::vec2> road = {{car.x + 8, -34}, {30, -34}, {60, -34}, {72, -34.5f}, {75, -35}};
  co_await d.StartRoutine(DriveThrough(d, road, 32, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(d.WaitFor([hub] { return hub->pf && hub->pf->Owner().ActiveSelf(); }, 10, &ok));
  if (!ok) {
    d.Fail("the player did not get out at the depot");
    co_return;
  }
  d.Shot("at-the-depot");
  const glm::vec3 feet = walker->Owner().transform.Position();
  co_await d.StartRoutine(WalkTo(d, walker, glm::vec3(75.5f, feet.y, -27.6f), 0.4f));
  co_await d.StartRoutine(
      d.WaitFor([hub] { return hub->LevelCompletePnl && hub->LevelCompletePnl->ActiveSelf(); }, 20, &ok));
  if (ok && world.Get<Prefs>().GetInt("CurrentLevel") != -1) {
    d.Fail("the last level's win did not mark the mode as done");
    co_return;
  }
  co_await d.StartRoutine(CheckWin(d, 6, coins + 100 * treated + checkpoint::Level(6).reward, 1));
}

Script MakeLevel7() {
  Script s{"checkpoint-7", "checkpoint", "won the last level: healed, drove to the depot, the mode marked as done", 400,
           Level7};
  s.save = {{"FirstTime", 1}, {"UnlockLevel", 6}, {"Coins", 1700}};  // a player back for more
  return s;
}
const RegisterScript kCheckpoint7(MakeLevel7());

}  // namespace
}  // namespace emberwood::autoplay
