// The second case, from a save with it unlocked: the jeweller's, its prints
// scanned by flashlight, the evidence laid out on the table outside, the shop
// camera's film and the arrest; the third case unlocks.
#include "content/crimescene/crime_levels.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/crime_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

constexpr int kCoins = 150;  // what the cases before paid

Routine Case2(Driver& d) {
  bool ok = false;
  co_await d.StartRoutine(IntoLevel(d, 2, &ok));
  if (!ok) co_return;
  std::vector<TimedTool> tools(1, TimedTool::FlashLight);
  co_await d.StartRoutine(PlayCase(d, tools, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(CheckWin(d, 2, kCoins + crimescene::Level(1).reward, 20));
}

Script Make() {
  Script s{"crime-scene-2", "crime-scene",
           "won case 2 from the menu: the prints scanned, the evidence laid out, the police called", 600, Case2};
  s.save = {{"FirstTime", 1}, {"UnlockLevel", 1}, {"Coins", kCoins}};
  return s;
}

const RegisterScript kCrimeScene2(Make());

}  // namespace
}  // namespace emberwood::autoplay
