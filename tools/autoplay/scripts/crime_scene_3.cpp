// The third case, from a save with it unlocked: room three of the motel at night,
// its prints scanned with the fast scanner, the evidence laid out in the car
// park, the film and the arrest; the last case won, the menu starts over.
#include "content/crimescene/crime_levels.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/crime_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

constexpr int kCoins = 350;  // what the cases before paid

Routine Case3(Driver& d) {
  bool ok = false;
  co_await d.StartRoutine(IntoLevel(d, 3, &ok));
  if (!ok) co_return;
  std::vector<TimedTool> tools(1, TimedTool::FastScan);
  co_await d.StartRoutine(PlayCase(d, tools, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(CheckWin(d, 2, kCoins + crimescene::Level(2).reward, 20));
}

Script Make() {
  Script s{"crime-scene-3", "crime-scene",
           "won case 3 from the menu: the prints scanned, the evidence laid out, the police called", 600, Case3};
  s.save = {{"FirstTime", 1}, {"UnlockLevel", 2}, {"Coins", kCoins}};
  return s;
}

const RegisterScript kCrimeScene3(Make());

}  // namespace
}  // namespace emberwood::autoplay
