// Walks from the spawn to the camp's crafting table, opens it with the HUD's
// use button, picks the good axe and tries to craft it with nothing gathered:
// the table says what it needs.
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

Routine Craft(Driver& d) {
  World& world = d.GetWorld();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  GameManager* hub = GameManager::Instance.Get();
  if (!walker || !hub || !hub->levelManager || !hub->levelManager->CraftingTable) {
    d.Fail("no player, hub or crafting table in the scene");
    co_return;
  }
  co_await d.StartRoutine(WatchOpening(d));
  const glm::vec3 table = hub->levelManager->CraftingTable->transform.Position();
  d.Shot("spawn");

  // Walk until the table is near, face it, and look down at its top until the use button offers it.
  co_await d.StartRoutine(WalkTo(d, walker, table, 2.2f));
  co_await d.StartRoutine(Face(d, walker, table));
  bool offered = false;
  std::function<bool()> offers = [hub] { return hub->InteractButton && hub->InteractButton->ActiveInHierarchy(); };
  co_await d.StartRoutine(TiltUntil(d, offers, 60, 0.004f, &offered));
  if (!hub->InteractButton->ActiveInHierarchy()) {
    d.Fail("the use button never offered the crafting table");
    co_return;
  }
  d.Shot("table-in-view");
  co_await d.StartRoutine(d.Tap(ShareOf(world, *hub->InteractButton)));
  bool open = false;
  std::function<bool()> panelOpen = [hub] { return hub->CraftingPanal->ActiveInHierarchy(); };
  co_await d.StartRoutine(d.WaitFor(panelOpen, 2, &open));
  if (!open) {
    d.Fail("the crafting panel did not open");
    co_return;
  }
  co_await Seconds(0.5);
  d.Shot("crafting");
  co_await d.StartRoutine(d.Tap(ShareOf(world, hub->ItemsButtons[4]->Owner())));
  co_await Seconds(0.3);
  d.Shot("good-axe");
  co_await d.StartRoutine(d.Tap(ShareOf(world, *hub->CraftButton)));
  bool refused = false;
  std::function<bool()> noticeShown = [hub] { return hub->NotCraftError->ActiveInHierarchy(); };
  co_await d.StartRoutine(d.WaitFor(noticeShown, 2, &refused));
  co_await Seconds(1.5);
  d.Shot("needs-stock");
  if (refused && !hub->CraftingPanal->ActiveInHierarchy())
    d.Succeed();
  else
    d.Fail("the table did not say what the axe needs");
}

const RegisterScript kCraft({"craft", "forest", "opened the crafting table and was told what the axe needs", 120, Craft,
                             "GamePlay"});

}  // namespace
}  // namespace emberwood::autoplay
