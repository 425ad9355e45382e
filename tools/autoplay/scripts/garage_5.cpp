// The garage's last job, for a player who has done the first four: walk to
// the car for sale, hear the first buyer's offer and turn him down, wait for
// the next buyer and sell to him.
#include <fmt/format.h>

#include "content/garage/garage_levels.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/typing_effect.h"
#include "game/levelmodes/game_level.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/garage_moves.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;
using garage::Level;

constexpr int kCoins = 750;

/// Waits for a buyer to come up and taps the talk button; `price` is his offer.
Routine HearOffer(Driver& d, kits::FirstPersonController* walker, GameLevel* level, std::string* price, bool* ok) {
  co_await d.StartRoutine(d.WaitFor([level] { return level->spawner && level->spawner->CurrentAi; }, 15, ok));
  if (!*ok) {
    d.Fail("no buyer came");
    co_return;
  }
  Ref<Object> buyer = level->spawner->CurrentAi;
  co_await d.StartRoutine(d.WaitFor([level] { return level->TalkBtn && level->TalkBtn->ActiveInHierarchy(); }, 20, ok));
  if (!*ok) {
    d.Fail("the buyer never offered to talk");
    co_return;
  }
  co_await d.StartRoutine(Face(d, walker, buyer->transform.Position()));
  d.Shot("buyer");
  co_await d.StartRoutine(TapOn(d, "TalkBtn", ok));
  if (!*ok) co_return;
  co_await d.StartRoutine(d.WaitFor([level] { return level->OrderPanal->ActiveInHierarchy(); }, 2, ok));
  if (!*ok) {
    d.Fail("no offer was shown");
    co_return;
  }
  *price = level->OrderPrice->text;
  co_await Seconds(0.6f);
  d.Shot("offer");
}

Routine Job5(Driver& d) {
  bool ok = false;
  GameLevel* level = nullptr;
  kits::FirstPersonController* walker = nullptr;
  co_await d.StartRoutine(WalkUpToTheCar(d, 5, &level, &walker, &ok));
  if (!ok) co_return;
  GameManager* hub = GameManager::Instance.Get();

  // The first buyer's offer is turned down.
  std::string first, second;
  co_await d.StartRoutine(HearOffer(d, walker, level, &first, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(TapOn(d, "Turn him down Button", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(
      d.WaitFor([hub] { return hub->Typer->Currenttext == "Wait for New Coustomer To Come By"; }, 4, &ok));
  if (!ok) {
    d.Fail("no word of a new buyer after the refusal");
    co_return;
  }
  d.Shot("refused");

  // The next one comes by with his own offer, and gets the car.
  co_await d.StartRoutine(
      d.WaitFor([level] { return level->TalkBtn && level->TalkBtn->ActiveInHierarchy(); }, 30, &ok));
  co_await d.StartRoutine(HearOffer(d, walker, level, &second, &ok));
  if (!ok) co_return;
  d.Say(fmt::format("offers: {} turned down, {} taken", first, second));
  co_await d.StartRoutine(TapOn(d, "Sell at this price Button", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(CheckWin(d, 4, kCoins + Level(4).reward, 6));
}

Script MakeJob5() {
  Script s{"garage-5", "garage", "won the garage's last job: one buyer turned down, the next one's offer taken", 400,
           Job5};
  s.save = {{"FirstTime", 1}, {"UnlockLevel", 4}, {"Coins", kCoins}};
  return s;
}
const RegisterScript kGarage5(MakeJob5());

}  // namespace
}  // namespace emberwood::autoplay
