// The checkpoint's first level from the menu: skip the opening, take up the
// rifle that is handed over, stop every one of the dead before they reach
// the tape, and see the next level unlocked and the kills paid.
#include "content/checkpoint/levels.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/level_handler.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

Routine Level1(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(IntoTheGame(d, &ok, "menu", false));
  if (!ok) co_return;
  co_await Seconds(3);
  d.Shot("opening");
  co_await d.StartRoutine(TapOn(d, "SkipBtn", &ok));
  if (!ok) co_return;
  co_await Seconds(1);
  d.Shot("play");
  GameManager* hub = GameManager::Instance.Get();
  LevelHandler* level = hub ? hub->CLevel.Get() : nullptr;
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  if (!level || !walker) {
    d.Fail("no level or player after the skip");
    co_return;
  }
  const int total = static_cast<int>(level->Zombies.size());
  co_await d.StartRoutine(ShootTheDead(d, walker, &ok));
  if (!ok) co_return;
  d.Shot("cleared");
  co_await d.StartRoutine(CheckWin(d, 1, 100 * total + checkpoint::Level(0).reward, 20));
}

const RegisterScript kCheckpoint1({"checkpoint-1", "checkpoint",
                                   "won the checkpoint's first level from the menu: level 2 unlocked, kills paid", 400,
                                   Level1});

}  // namespace
}  // namespace emberwood::autoplay
