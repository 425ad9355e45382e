// The checkpoint's fifth level from the menu, with the levels before it won:
// take the free rifle from the rack, walk into the town, and shoot the dead
// that come for the player before three of them get a hand on him; then see
// the next level unlocked and each kill paid.
#include "content/checkpoint/levels.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/level_handler.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

Routine Level5(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(IntoLevel(d, 5, &ok));
  if (!ok) co_return;
  co_await Seconds(1.5);
  d.Shot("town");
  GameManager* hub = GameManager::Instance.Get();
  LevelHandler* level = hub ? hub->CLevel.Get() : nullptr;
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  Object* rifle = world.Find("ENV/GunRack/Gun");
  if (!level || !walker || !rifle) {
    d.Fail("no level, player or rifle on the rack");
    co_return;
  }
  const int coins = world.Get<Prefs>().GetInt("Coins");
  co_await d.StartRoutine(TakeFromRack(d, walker, *rifle, &ok));
  if (!ok) co_return;
  d.Shot("rifle");
  // Into the town: past its first houses the dead notice.
  const glm::vec3 at = walker->Owner().transform.Position();
  co_await d.StartRoutine(WalkTo(d, walker, glm::vec3(22, at.y, -34), 0.5f));
  co_await d.StartRoutine(d.WaitFor([level] { return level->Zombiesobj && level->Zombiesobj->ActiveSelf(); }, 5, &ok));
  if (!ok) {
    d.Fail("the dead did not come at the town's edge");
    co_return;
  }
  const int total = static_cast<int>(level->Zombies.size());
  co_await d.StartRoutine(ShootTheDead(d, walker, &ok));
  if (!ok) co_return;
  d.Shot("cleared");
  co_await d.StartRoutine(CheckWin(d, 5, coins + 100 * total + checkpoint::Level(4).reward, 20));
}

Script MakeLevel5() {
  Script s{"checkpoint-5", "checkpoint", "cleared the town of the dead: level 6 unlocked, kills paid", 400, Level5};
  s.save = {{"FirstTime", 1}, {"UnlockLevel", 4}, {"Coins", 800}};  // a player back for more
  return s;
}
const RegisterScript kCheckpoint5(MakeLevel5());

}  // namespace
}  // namespace emberwood::autoplay
