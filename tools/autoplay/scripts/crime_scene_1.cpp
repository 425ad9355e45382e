// The first case from the menu: drive down Alder Street to the house, open
// the door, put on the night-vision goggles won by a video, scan the four
// prints, bag the evidence, lay it out on the kitchen table, watch the
// doorbell film, call the police and see the arrest; the next case unlocks.
#include "content/crimescene/crime_levels.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/crime_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

Routine Case1(Driver& d) {
  bool ok = false;
  co_await d.StartRoutine(IntoTheGame(d, &ok, "menu", false));
  if (!ok) co_return;
  std::vector<TimedTool> tools(1, TimedTool::NightVision);
  co_await d.StartRoutine(PlayCase(d, tools, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(CheckWin(d, 1, crimescene::Level(0).reward, 20));
}

const RegisterScript kCrimeScene1({"crime-scene-1", "crime-scene",
                                   "won the first case from the menu: the prints scanned, the evidence laid out, the "
                                   "police called, the second case unlocked",
                                   600, Case1});

}  // namespace
}  // namespace emberwood::autoplay
