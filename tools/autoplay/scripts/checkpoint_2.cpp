// The checkpoint's tutorial from the menu: the sergeant's lesson on the first
// person (call, thermometer, cloth scanner, let through), then the rest of the
// queue judged by the thermometer; the next level unlocked and the right calls paid.
#include "content/checkpoint/levels.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/level_handler.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

Routine Level2(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(IntoLevel(d, 2, &ok));
  if (!ok) co_return;
  GameManager* hub = GameManager::Instance.Get();
  LevelHandler* level = hub ? hub->CLevel.Get() : nullptr;
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  if (!level || !walker) {
    d.Fail("no level or player at the checkpoint");
    co_return;
  }
  const int coins = world.Get<Prefs>().GetInt("Coins");
  const int queue = static_cast<int>(level->Ais.size());
  // The lesson: the call button comes after the sergeant's welcome.
  co_await d.StartRoutine(CallNext(d, &ok));
  if (!ok) co_return;
  d.Shot("first-person");
  bool fever = false;
  co_await d.StartRoutine(TakeTemperature(d, walker, &fever, &ok));
  if (!ok) co_return;
  d.Shot("measured");
  co_await d.StartRoutine(ScanClothes(d, walker, &ok));
  if (!ok) co_return;
  d.Shot("scanned");
  if (FindShown(world, "KillDecision")) {
    d.Fail("the lesson offered taking the first person away");
    co_return;
  }
  co_await d.StartRoutine(Decide(d, true, &ok));
  if (!ok) co_return;
  co_await Seconds(3.5);
  for (int turn = 1; turn < queue; ++turn) {
    co_await d.StartRoutine(CallNext(d, &ok));
    if (!ok) co_return;
    co_await d.StartRoutine(TakeTemperature(d, walker, &fever, &ok));
    if (!ok) co_return;
    co_await d.StartRoutine(Decide(d, !fever, &ok));
    if (!ok) co_return;
    co_await Seconds(3.5);
  }
  co_await d.StartRoutine(CheckWin(d, 2, coins + 100 * queue + checkpoint::Level(1).reward, 30));
}

Script MakeLevel2() {
  Script s{"checkpoint-2", "checkpoint", "went through the checkpoint's lesson and queue: level 3 unlocked, coins paid",
           500, Level2};
  s.save = {{"FirstTime", 1}, {"UnlockLevel", 1}, {"Coins", 500}};  // the first level won
  return s;
}
const RegisterScript kCheckpoint2(MakeLevel2());

}  // namespace
}  // namespace emberwood::autoplay
