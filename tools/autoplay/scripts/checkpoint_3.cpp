// The checkpoint's third level from the menu, with the levels before it won:
// call each person in the queue, take their temperature with the desk's
// thermometer, let the healthy through and have the feverish taken away; then
// see the next level unlocked and every right call paid.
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

Routine Level3(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(IntoLevel(d, 3, &ok));
  if (!ok) co_return;
  co_await Seconds(1.5);
  d.Shot("checkpoint");
  GameManager* hub = GameManager::Instance.Get();
  LevelHandler* level = hub ? hub->CLevel.Get() : nullptr;
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  if (!level || !walker || !level->Meter) {
    d.Fail("no level, player or thermometer at the checkpoint");
    co_return;
  }
  const int coins = world.Get<Prefs>().GetInt("Coins");
  const int queue = static_cast<int>(level->Ais.size());
  for (int turn = 0; turn < queue; ++turn) {
    co_await d.StartRoutine(CallNext(d, &ok));
    if (!ok) co_return;
    bool fever = false;
    co_await d.StartRoutine(TakeTemperature(d, walker, &fever, &ok));
    if (!ok) co_return;
    if (turn == 0) d.Shot("reading");
    co_await d.StartRoutine(Decide(d, !fever, &ok));
    if (!ok) co_return;
    if (turn == 0) d.Shot("judged");
    co_await Seconds(3.5);
  }
  co_await d.StartRoutine(CheckWin(d, 3, coins + 100 * queue + checkpoint::Level(2).reward, 30));
}

Script MakeLevel3() {
  Script s{"checkpoint-3", "checkpoint",
           "examined the whole queue of the third level: the right call every time, level 4 unlocked, coins paid", 500,
           Level3};
  s.save = {{"FirstTime", 1}, {"UnlockLevel", 2}, {"Coins", 300}};  // a player back for more
  return s;
}
const RegisterScript kCheckpoint3(MakeLevel3());

}  // namespace
}  // namespace emberwood::autoplay
