// The checkpoint's sixth level from the menu, with the levels before it won:
// bandage every wounded soldier in the field hospital, and see the next
// level unlocked and each treatment paid.
#include "content/checkpoint/levels.h"
#include "engine/prefs/prefs.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

Routine Level6(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(IntoLevel(d, 6, &ok));
  if (!ok) co_return;
  co_await Seconds(2);
  d.Shot("hospital");
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  if (!walker) {
    d.Fail("no player in the hospital");
    co_return;
  }
  const int coins = world.Get<Prefs>().GetInt("Coins");
  int treated = 0;
  co_await d.StartRoutine(BandageWounded(d, walker, 5, &treated));
  if (treated != 5) {
    d.Fail("not every wounded soldier could be bandaged");
    co_return;
  }
  co_await d.StartRoutine(CheckWin(d, 6, coins + 100 * treated + checkpoint::Level(5).reward, 20));
}

Script MakeLevel6() {
  Script s{"checkpoint-6", "checkpoint", "won the field hospital from the menu: level 7 unlocked, treatments paid", 300,
           Level6};
  s.save = {{"FirstTime", 1}, {"UnlockLevel", 5}, {"Coins", 1200}};  // a player back for more
  return s;
}
const RegisterScript kCheckpoint6(MakeLevel6());

}  // namespace
}  // namespace emberwood::autoplay
