// A first play from a fresh install: through the menu into the forest, the
// opening fly-over, then the tutorial as its arrows lead: fell trees and pick
// up their logs, feed the fire to level 2, try the crafting table, fell another
// tree, gather the metal by the table, craft the good axe and watch night fall
// with it in hand. What the camp holds then is written beside the save for
// "forest-first-day-again", which starts the game once more on the same folder.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/forest/plan.h"
#include "engine/animation/timeline.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/camp_fire.h"
#include "game/world/hit_able.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/interaction_manager.h"
#include "tools/autoplay/camp_record.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/forest_play.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

Routine FirstDay(Driver& d) {
  bool ok = false;
  co_await d.StartRoutine(IntoTheGame(d, &ok, "menu", false));
  if (!ok) co_return;

  World& world = d.GetWorld();
  GameManager* hub = GameManager::Instance.Get();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  if (!hub || !walker || !hub->StartScene || !hub->pf || !hub->CampFire || !hub->levelManager) {
    d.Fail("the game has no hub, player, opening or campfire");
    co_return;
  }
  Camp c{d, walker, hub, forest::DefaultPlan().landmarks};
  co_await NextFrame();
  co_await d.StartRoutine(Expect(d, hub->IsTutorial && hub->StartScene->Owner().ActiveSelf(),
                                 "a first play did not start with the opening", &ok));
  if (!ok) co_return;
  co_await Seconds(2);
  d.Shot("opening-over-the-woods");
  co_await Seconds(4);
  d.Shot("opening-round-the-camp");
  co_await d.StartRoutine(WatchOpening(d));
  co_await d.StartRoutine(FirstDayTutorial(c, 0, &ok));
  if (!ok) co_return;
  co_await Seconds(2);
  d.Shot("good-axe-in-hand");
  std::function<bool()> night = [hub] { return hub->IsNight; };
  co_await d.StartRoutine(d.WaitFor(night, 60, &ok));
  co_await Seconds(3);
  d.Shot("night-falls");
  const CampRecord record = CampRecord::Of(*hub);
  d.Say("camp at nightfall: " + record.Describe());
  if (!ok) {
    d.Fail("night did not fall after the good axe was crafted");
  } else if (record.axe != 1 || !hub->pf->axe->ActiveSelf() || world.Get<Prefs>().GetInt("Axe") != 1) {
    d.Fail("the good axe is not in hand at nightfall");
  } else if (std::any_of(hub->levelManager->arrows.begin(), hub->levelManager->arrows.end(),
                         [](const Ref<Object>& arrow) { return arrow && arrow->ActiveSelf(); })) {
    d.Fail("a tutorial arrow still shows after the tutorial");
  } else {
    record.Write(CampRecord::FileBeside(world.Get<Prefs>()));
    d.Succeed();
  }
}

const RegisterScript kFirstDay({"forest-first-day", "forest",
                                "played the first day's tutorial from a fresh install to nightfall with the good axe",
                                900, FirstDay});

}  // namespace
}  // namespace emberwood::autoplay
