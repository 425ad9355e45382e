// The checkpoint's third level from the menu, with the levels before it won:
// call each person in the queue, take their temperature with the desk's
// thermometer, and let the healthy through and take the feverish away; then
// see the next level unlocked and every right call paid.
#include <fmt/format.h>

#include <string>

#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/ai_control.h"
#include "game/levelmodes/level_handler.h"
#include "game/levelmodes/therma_meter.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

constexpr int kHoldFinger = 3;

Routine Level3(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(IntoLevel(d, 3, &ok));
  if (!ok) co_return;
  co_await Seconds(1.5);
  d.Shot("checkpoint");
  GameManager* hub = GameManager::Instance.Get();
  LevelHandler* level = hub ? hub->CLevel.Get() : nullptr;
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  ThermaMeter* meter = level && level->Meter ? level->Meter->GetComponent<ThermaMeter>() : nullptr;
  if (!level || !walker || !meter) {
    d.Fail("no level, player or thermometer at the checkpoint");
    co_return;
  }
  const int coins = world.Get<Prefs>().GetInt("Coins");
  const int queue = static_cast<int>(level->Ais.size());
  for (int turn = 0; turn < queue; ++turn) {
    co_await d.StartRoutine(TapOn(d, "CallBtn", &ok, 10));
    if (!ok) co_return;
    co_await d.StartRoutine(d.WaitFor([hub] { return hub->DecisionBtn && hub->DecisionBtn->ActiveSelf(); }, 20, &ok));
    if (!ok) {
      d.Fail(fmt::format("person {} did not reach the desk", turn + 1));
      co_return;
    }
    Ref<AiControl> person = level->CurrentAi;
    // The thermometer from the desk into the hand.
    Ref<Object> thermometer = level->Meter;
    auto onDesk = [thermometer] { return thermometer->transform.Position(); };
    co_await d.StartRoutine(d.WaitFor([hub] { return !hub->CurrentHolding; }, 5, &ok));
    co_await d.StartRoutine(AimAt(d, walker, onDesk, 2, 150, &ok));
    co_await d.StartRoutine(TapOn(d, "UseBtn", &ok, 5));
    if (!ok) co_return;
    co_await d.StartRoutine(d.WaitFor([hub] { return static_cast<bool>(hub->CurrentHolding); }, 3, &ok));
    // At the person's chest, held until the reading is done.
    auto chest = [person] { return person->Owner().transform.Position() + glm::vec3(0, 1.25f, 0); };
    co_await d.StartRoutine(AimAt(d, walker, chest, 2, 150, &ok));
    Object* measure = FindShown(world, "TempBtn");
    if (!measure) {
      d.Fail("no measure button with the thermometer in hand");
      co_return;
    }
    d.Down(kHoldFinger, ShareOf(d, *measure));
    co_await d.StartRoutine(d.WaitFor([meter] { return meter->Measuring(); }, 3, &ok));
    co_await d.StartRoutine(d.WaitFor([meter] { return !meter->Measuring(); }, 5, &ok));
    d.Up(kHoldFinger);
    co_await NextFrame();
    const Color reading = meter->Meter->material->color;
    const bool fever = reading.r > 0.9f && reading.g < 0.1f;
    if (turn == 0) d.Shot("reading");
    // Back to the desk with it, so the next reading starts from neutral.
    co_await d.StartRoutine(TapOn(d, "ThrowButton", &ok, 3));
    if (!ok) co_return;
    co_await d.StartRoutine(TapOn(d, "DecisionBtn", &ok, 3));
    if (!ok) co_return;
    co_await d.StartRoutine(TapOn(d, fever ? "KillDecision" : "SaveDecision", &ok, 3));
    if (!ok) co_return;
    if (turn == 0) d.Shot("judged");
    co_await Seconds(3.5);
  }
  co_await d.StartRoutine(
      d.WaitFor([hub] { return hub->LevelCompletePnl && hub->LevelCompletePnl->ActiveSelf(); }, 30, &ok));
  if (!ok) {
    d.Fail("the level was not won once the queue was through");
    co_return;
  }
  d.Shot("won");
  Prefs& prefs = world.Get<Prefs>();
  if (prefs.GetInt("UnlockLevel") != 3 || prefs.GetInt("Coins") != coins + 100 * queue) {
    d.Fail(fmt::format("after the win: UnlockLevel {}, Coins {} (expected 3 and {})", prefs.GetInt("UnlockLevel"),
                       prefs.GetInt("Coins"), coins + 100 * queue));
    co_return;
  }
  d.Succeed();
}

Script MakeLevel3() {
  Script s{"checkpoint-3", "checkpoint",
           "examined the whole queue of the third level: the right call every time, level 4 unlocked, coins paid", 500,
           Level3};
  s.save = {{"FirstTime", 1}, {"UnlockLevel", 2}, {"Coins", 300}};  // a player back for more
  return s;
}
const RegisterScript kCheckpoint3(MakeLevel3());

}  // namespace
}  // namespace emberwood::autoplay
