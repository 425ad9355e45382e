// Takes the axe from the item bar, swings it, and looks through the axe slots,
// all by tapping the HUD's buttons where they are drawn.
#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

Routine Arms(Driver& d) {
  World& world = d.GetWorld();
  co_await d.StartRoutine(WatchOpening(d));
  co_await Seconds(1.0);
  GameManager* hub = GameManager::Instance.Get();
  if (!hub || !hub->pf || !hub->AxeToggleBtn) {
    d.Fail("no hub with a player rig and its item bar");
    co_return;
  }
  d.Shot("empty-handed");
  co_await d.StartRoutine(d.Tap(ShareOf(world, *hub->AxeToggleBtn)));
  bool raised = false;
  // The attack button appearing is the sign that something is in the hand; the wait gives up after
  // 3 seconds and leaves `raised` false.
  co_await d.StartRoutine(
      d.WaitFor([hub] { return hub->AttackButton && hub->AttackButton->ActiveSelf(); }, 3, &raised));
  // The button alone is not enough: the rig's axe object must be active too.
  if (!raised || !hub->pf->axe->ActiveSelf()) {
    d.Fail("the axe did not come into the hand");
    co_return;
  }
  d.Shot("axe-in-hand");
  co_await d.StartRoutine(d.Tap(ShareOf(world, *hub->AttackButton)));
  // A short wait, so that the picture catches the swing under way.
  co_await Seconds(0.25);
  d.Shot("swing");
  co_await Seconds(1.0);
  co_await d.StartRoutine(d.Tap(ShareOf(world, *hub->AxeChangeBtn)));
  co_await Seconds(0.3);
  if (!hub->AxeInventoryPnl->ActiveSelf()) {
    d.Fail("the axe slots did not open");
    co_return;
  }
  d.Shot("axe-slots");
  // Index 2 is the third slot, as the slots count from zero.
  co_await d.StartRoutine(d.Tap(ShareOf(world, *hub->AxeInventory[2])));  // a rewarded axe: asks for an ad
  bool shown = false;
  // `shown` is not read afterwards, so the script goes on whether or not an ad came up.
  co_await d.StartRoutine(CloseAd(d, 3, 0.5f, &shown));  // skipped: no reward
  co_await Seconds(0.3);
  co_await d.StartRoutine(d.Tap(ShareOf(world, *hub->AxeChangeBtn)));
  co_await Seconds(0.3);
  co_await d.StartRoutine(d.Tap(ShareOf(world, *hub->AxeToggleBtn)));
  bool lowered = false;
  // Putting away is judged by the axe object itself, not by the attack button.
  co_await d.StartRoutine(d.WaitFor([hub] { return !hub->pf->axe->ActiveSelf(); }, 3, &lowered));
  if (!lowered) {
    d.Fail("the axe was not put away");
    co_return;
  }
  d.Shot("put-away");
  // A player who owns a gun takes it too, with its bullet counter.
  if (hub->GunEquipButton && hub->GunEquipButton->ActiveSelf()) {
    // Optional part: when the gun's button is absent or hidden, the script skips to its success.
    co_await d.StartRoutine(d.Tap(ShareOf(world, *hub->GunEquipButton)));
    bool drawn = false;
    co_await d.StartRoutine(d.WaitFor([hub] { return hub->AttackButton->ActiveSelf(); }, 3, &drawn));
    // The attack button serves the axe as well, so the active bullet counter is what shows that
    // the gun was drawn.
    if (!drawn || !hub->GunBulletsCounter->ActiveSelf()) {
      d.Fail("the gun did not come into the hand with its counter");
      co_return;
    }
    co_await d.StartRoutine(d.Tap(ShareOf(world, *hub->AttackButton)));
    co_await Seconds(0.05);
    d.Shot("gun-shot");
  }
  d.Succeed();
}

// The last value is the start scene: the run opens directly in "GamePlay" rather than in the build
// list's first scene, and has 60 game seconds to finish.
const RegisterScript kArms({"arms", "forest", "took the axe, swung it, opened the axe slots and put it away", 60, Arms,
                            "GamePlay"});

}  // namespace
}  // namespace emberwood::autoplay
