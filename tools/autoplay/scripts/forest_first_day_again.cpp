// The game started once more on the data folder that "forest-first-day" left:
// through the menu into the forest, where the camp must hold what it held at
// nightfall (the logs, the bag, the fire and the good axe), and no opening
// or tutorial plays again.
#include <fmt/format.h>

#include "engine/animation/timeline.h"
#include "engine/prefs/prefs.h"
#include "tools/autoplay/camp_record.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

Routine Again(Driver& d) {
  World& world = d.GetWorld();
  const std::filesystem::path file = CampRecord::FileBeside(world.Get<Prefs>());
  CampRecord before;
  if (!CampRecord::Read(file, before)) {
    d.Fail("no first day to come back to: run forest-first-day on this data folder first");
    co_return;
  }
  bool ok = false;
  co_await d.StartRoutine(IntoTheGame(d, &ok, "menu-again"));
  if (!ok) co_return;
  co_await Seconds(2);
  d.Shot("camp-again");
  GameManager* hub = GameManager::Instance.Get();
  if (!hub) {
    d.Fail("the game has no hub");
    co_return;
  }
  const CampRecord now = CampRecord::Of(*hub);
  d.Say("left at nightfall: " + before.Describe());
  d.Say("found again:       " + now.Describe());
  if (hub->IsTutorial || (hub->StartScene && hub->StartScene->Owner().ActiveSelf()))
    d.Fail("the first-play opening started again");
  else if (!now.SameAs(before))
    d.Fail("the camp is not as it was left");
  else
    d.Succeed();
}

const RegisterScript kAgain({"forest-first-day-again", "forest",
                             "came back to the first day's camp and found its logs, bag, fire and axe as left", 120,
                             Again});

}  // namespace
}  // namespace emberwood::autoplay
