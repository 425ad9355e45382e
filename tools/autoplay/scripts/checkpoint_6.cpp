// The checkpoint's sixth level from the menu, with the levels before it won:
// bandage every wounded soldier in the field hospital, and see the next
// level unlocked and each treatment paid.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

Routine Level6(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(IntoLevel(d, 6, &ok));
  if (!ok) co_return;
  co_await Seconds(2);
  d.Shot("hospital");
  GameManager* hub = GameManager::Instance.Get();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  if (!hub || !walker) {
    d.Fail("no hub or player in the hospital");
    co_return;
  }
  const int coins = world.Get<Prefs>().GetInt("Coins");
  int treated = 0;
  // The front row from the path in front of it; the back row from the aisle
  // between the rows, reached round the end of the front row.
  struct Visit {
    int patient;
    std::vector<glm::vec2> way;  // (x, z) to walk through, the last where to stand
  };
  const std::vector<Visit> visits = {
      {1, {{-3.2f, -1.0f}}}, {2, {{0, -1.0f}}},
      {3, {{3.2f, -1.0f}}},  {5, {{4.7f, -1.4f}, {4.7f, 2.45f}, {1.6f, 2.45f}}},
      {4, {{-1.6f, 2.45f}}},
  };
  for (const Visit& visit : visits) {
    const std::string name = fmt::format("People/Wounded {}", visit.patient);
    Object* patient = world.Find(name);
    if (!patient) break;
    const glm::vec3 feet = patient->transform.Position();
    for (const glm::vec2& p : visit.way) co_await d.StartRoutine(WalkTo(d, walker, glm::vec3(p.x, feet.y, p.y), 0.3f));
    // Look down at the patient's chest, a hand's breadth over the cot.
    const glm::vec3 chest = feet + glm::vec3(0, 0.1f, -0.5f);
    auto at = [chest] { return chest; };
    co_await d.StartRoutine(AimAt(d, walker, at, 2, 120, &ok));
    d.Shot(fmt::format("at-{}", visit.patient));
    co_await d.StartRoutine(TapOn(d, "UseBtn", &ok, 5));
    if (!ok) {
      d.Fail(fmt::format("wounded {} could not be bandaged", visit.patient));
      co_return;
    }
    ++treated;
    d.Shot(fmt::format("bandage-{}", treated));
    co_await Seconds(0.5);
  }
  co_await d.StartRoutine(
      d.WaitFor([hub] { return hub->LevelCompletePnl && hub->LevelCompletePnl->ActiveSelf(); }, 20, &ok));
  if (!ok) {
    d.Fail(fmt::format("the level was not won after {} treated", treated));
    co_return;
  }
  d.Shot("won");
  Prefs& prefs = world.Get<Prefs>();
  if (prefs.GetInt("UnlockLevel") != 6 || prefs.GetInt("Coins") != coins + 100 * treated) {
    d.Fail(fmt::format("after the win: UnlockLevel {}, Coins {} (expected 6 and {})", prefs.GetInt("UnlockLevel"),
                       prefs.GetInt("Coins"), coins + 100 * treated));
    co_return;
  }
  d.Succeed();
}

Script MakeLevel6() {
  Script s{"checkpoint-6", "checkpoint", "won the field hospital from the menu: level 7 unlocked, treatments paid", 300,
           Level6};
  s.save = {{"FirstTime", 1}, {"UnlockLevel", 5}, {"Coins", 1200}};  // a player back for more
  return s;
}
const RegisterScript kCheckpoint6(MakeLevel6());

}  // namespace
}  // namespace emberwood::autoplay
