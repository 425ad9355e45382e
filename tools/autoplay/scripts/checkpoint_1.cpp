// The checkpoint's first level from the menu: skip the opening, take the
// rifle that is handed over, stop every one of the dead before they reach
// the tape, and see the next level unlocked and the kills paid.
#include <fmt/format.h>

#include <string>

#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/level_handler.h"
#include "game/levelmodes/zombie_ai.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

constexpr int kFireFinger = 3;

Routine Level1(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(IntoTheGame(d, &ok, "menu", false));
  if (!ok) co_return;
  co_await Seconds(3);
  d.Shot("opening");
  co_await d.StartRoutine(TapOn(d, "SkipBtn", &ok));
  if (!ok) co_return;
  co_await Seconds(1);
  d.Shot("play");

  GameManager* hub = GameManager::Instance.Get();
  LevelHandler* level = hub ? hub->CLevel.Get() : nullptr;
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  Object* fire = FindShown(world, "FireBtn");
  if (!level || !walker || !fire) {
    d.Fail("no level, player or fire button after the skip");
    co_return;
  }
  const int total = static_cast<int>(level->Zombies.size());
  // The nearest of the dead first: it is the first to reach the tape.
  for (int killed = 0; killed < total;) {
    ZombieAi* next = nullptr;
    float best = 1e9f;
    for (const Ref<ZombieAi>& z : level->Zombies)
      if (z && !z->IsDead()) {
        const float far = FlatDistance(z->Owner().transform.Position(), walker->Owner().transform.Position());
        if (far < best) best = far, next = z.Get();
      }
    if (!next) break;
    Ref<ZombieAi> target = *next;
    auto chest = [target] {
      return target ? target->Owner().transform.Position() + glm::vec3(0, 1.2f, 0) : glm::vec3(0);
    };
    co_await d.StartRoutine(AimAt(d, walker, chest, 0.8f, 120, &ok));
    // Hold the trigger while keeping the sights on it, as its steps sway.
    d.Down(kFireFinger, ShareOf(d, *fire));
    for (int burst = 0; burst < 20 && target && !target->IsDead(); ++burst)
      co_await d.StartRoutine(AimAt(d, walker, chest, 0.8f, 6, &ok));
    d.Up(kFireFinger);
    co_await NextFrame();
    if (target && target->IsDead()) {
      ++killed;
      if (killed == 1) d.Shot("first-kill");
    }
    if (hub->LevelFailePnl && hub->LevelFailePnl->ActiveSelf()) {
      d.Fail("the dead broke through the tape");
      co_return;
    }
  }
  d.Shot("cleared");
  co_await d.StartRoutine(
      d.WaitFor([hub] { return hub->LevelCompletePnl && hub->LevelCompletePnl->ActiveSelf(); }, 20, &ok));
  if (!ok) {
    d.Fail("the level was not won once the dead were down");
    co_return;
  }
  d.Shot("won");
  Prefs& prefs = world.Get<Prefs>();
  if (prefs.GetInt("UnlockLevel") != 1 || prefs.GetInt("Coins") != 100 * total) {
    d.Fail(fmt::format("after the win: UnlockLevel {}, Coins {} (expected 1 and {})", prefs.GetInt("UnlockLevel"),
                       prefs.GetInt("Coins"), 100 * total));
    co_return;
  }
  d.Succeed();
}

const RegisterScript kCheckpoint1({"checkpoint-1", "checkpoint",
                                   "won the checkpoint's first level from the menu: level 2 unlocked, kills paid", 400,
                                   Level1});

}  // namespace
}  // namespace emberwood::autoplay
