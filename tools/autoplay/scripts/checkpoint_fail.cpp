// Losing at the checkpoint, twice, and trying again: the drive of the fourth
// level sat out in the car until the countdown runs out, then, from the menu,
// the fifth level's dead let near the player until the third of them has
// touched him. Each time the failed panel's retry starts the level over.
#include "engine/prefs/prefs.h"
#include "engine/ui/icon.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/levelmodes/level_handler.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

/// Waits for the failed panel, then tries again and waits for the level to be back.
Routine LoseAndRetry(Driver& d, const char* shot, float seconds, bool* ok) {
  GameManager* hub = GameManager::Instance.Get();
  co_await d.StartRoutine(
      d.WaitFor([hub] { return hub->LevelFailePnl && hub->LevelFailePnl->ActiveSelf(); }, seconds, ok));
  if (!*ok) {
    d.Fail("the level was not lost");
    co_return;
  }
  d.Shot(shot);
  co_await d.StartRoutine(TapOn(d, "Try again Button", ok, 3));
  if (!*ok) co_return;
  co_await d.StartRoutine(WaitScene(d, "Loading", 5, ok));
  if (!*ok) co_return;
  co_await d.StartRoutine(WaitScene(d, "GamePlay", 20, ok));
}

Routine Fail(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(IntoLevel(d, 4, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(TapOn(d, "PauseBtn", &ok, 20));
  if (!ok) co_return;
  GameManager* hub = GameManager::Instance.Get();
  co_await d.StartRoutine(d.WaitFor([hub] { return hub->pf && hub->pf->Owner().ActiveSelf(); }, 15, &ok));
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  co_await d.StartRoutine(GetInTheCar(d, walker, 10, &ok));
  if (!ok) co_return;
  // Sit in the car while the countdown runs down.
  co_await d.StartRoutine(LoseAndRetry(d, "out-of-time", 200, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(TapOn(d, "PauseBtn", &ok, 20));  // the level's intro again, held as before
  if (!ok) co_return;
  d.Shot("again");

  // Back to the menu for the fifth level, once the intro hands over.
  hub = GameManager::Instance.Get();
  co_await d.StartRoutine(d.WaitFor([hub] { return hub->pf && hub->pf->Owner().ActiveSelf(); }, 15, &ok));
  Object* pause = FindIcon(world, Icon::Pause);
  co_await d.StartRoutine(TapObject(d, pause, &ok));
  if (!ok) {
    d.Fail("no pause button after the intro");
    co_return;
  }
  co_await d.StartRoutine(TapOn(d, "Menu Button", &ok, 3));
  if (!ok) co_return;
  co_await d.StartRoutine(IntoLevel(d, 5, &ok));
  if (!ok) co_return;
  hub = GameManager::Instance.Get();
  walker = world.FindObjectOfType<kits::FirstPersonController>();
  const glm::vec3 at = walker->Owner().transform.Position();
  co_await d.StartRoutine(WalkTo(d, walker, glm::vec3(22, at.y, -34), 0.5f));
  // Stand and let them come.
  co_await d.StartRoutine(LoseAndRetry(d, "caught", 120, &ok));
  if (!ok) co_return;
  LevelHandler* level = GameManager::Instance ? GameManager::Instance->CLevel.Get() : nullptr;
  if (!level || level->LevelNo != 5) {
    d.Fail("trying again did not start the fifth level over");
    co_return;
  }
  co_await Seconds(1);
  d.Shot("fifth-again");
  d.Succeed();
}

Script MakeFail() {
  Script s{"checkpoint-fail", "checkpoint", "lost by the countdown and by three touches of the dead, and tried again",
           600, Fail};
  s.save = {{"FirstTime", 1}, {"UnlockLevel", 4}, {"Coins", 800}};
  return s;
}
const RegisterScript kCheckpointFail(MakeFail());

}  // namespace
}  // namespace emberwood::autoplay
