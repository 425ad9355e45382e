// The garage's first job from the menu: talk to the dealer, look inside the
// car, have it towed round, buy it at the office, drive it down the road to the
// workshop, park in the bay and roll it in; the second job is then unlocked.
#include <fmt/format.h>

#include "content/garage/garage_levels.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/typing_effect.h"
#include "game/levelmodes/game_level.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/vehicle/vehicle_controller.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/garage_moves.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;
using garage::Level;

Routine Job1(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(IntoTheGame(d, &ok, "menu", false));
  if (!ok) co_return;
  co_await Seconds(1.5f);
  d.Shot("lot");
  GameManager* hub = GameManager::Instance.Get();
  GameLevel* level = hub ? hub->CurreentLevel.Get() : nullptr;
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  if (!level || !walker) {
    d.Fail("no garage level or player");
    co_return;
  }
  const float y = walker->Owner().transform.Position().y;
  auto flat = [y](glm::vec3 p) { return glm::vec3(p.x, y, p.z); };

  // The dealer's talk, line by line.
  const glm::vec3 dealer = Of(world, "Level1/Dealer");
  co_await d.StartRoutine(WalkTo(d, walker, flat(dealer + glm::vec3(0, 0, -2.2f)), 0.4f));
  co_await d.StartRoutine(TapOn(d, "StartTalkingBbtn", &ok));
  if (!ok) co_return;
  co_await Seconds(1);
  d.Shot("dealer");
  while (hub->Typer->IsTalking) {
    co_await d.StartRoutine(TapOn(d, "NextTalkBtn", &ok, 8));
    if (!ok) co_return;
  }
  // The car for sale: open its door.
  // Round the display row and behind the tow truck to its driver's side.
  const glm::vec3 forSale = level->DummyCar->transform.Position();
  const glm::vec3 corner(-22.5f, y, 19);
  co_await d.StartRoutine(WalkTo(d, walker, glm::vec3(-22.5f, y, 13.5f), 0.6f));
  co_await d.StartRoutine(WalkTo(d, walker, corner, 0.6f));
  co_await d.StartRoutine(WalkTo(d, walker, flat(forSale + glm::vec3(0.6f, 0, 2.6f)), 0.5f));
  co_await d.StartRoutine(Face(d, walker, flat(forSale)));
  co_await d.StartRoutine(TapOn(d, "OpenDoorBtn", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(WaitStep(d, level, 2, 2, &ok));
  if (!ok) co_return;
  co_await Seconds(0.8f);
  d.Shot("door");
  // The tow: into the zone by the truck's cab, then watch it go.
  co_await d.StartRoutine(Face(d, walker, flat(forSale + glm::vec3(3, 0, -4))));
  co_await d.StartRoutine(WalkTo(d, walker, flat(Of(world, "Level1/Zones/TowZone")), 0.6f));
  co_await d.StartRoutine(d.WaitFor([level] { return level->CarToeAnimation->ActiveSelf(); }, 3, &ok));
  if (!ok) {
    d.Fail("the tow did not start");
    co_return;
  }
  co_await d.StartRoutine(Face(d, walker, glm::vec3(-22.5f, y, 10)));
  co_await Seconds(4);
  d.Shot("tow");
  co_await d.StartRoutine(WaitStep(d, level, 3, 12, &ok));
  if (!ok) co_return;
  // The purchase at the office.
  co_await d.StartRoutine(WalkTo(d, walker, flat(Of(world, "Level1/Zones/DeskZone")), 0.5f));
  co_await d.StartRoutine(WaitStep(d, level, 4, 3, &ok));
  if (!ok) co_return;
  co_await Seconds(0.5f);
  d.Shot("office");
  co_await d.StartRoutine(TapOn(d, "BuyBtn", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(WaitStep(d, level, 5, 2, &ok));
  if (!ok) co_return;
  // Into the car and down the road.
  co_await d.StartRoutine(WalkTo(d, walker, flat(Of(world, "Level1/Zones/GetInCar")), 0.5f));
  co_await d.StartRoutine(TapOn(d, "DriveBtn", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(WaitStep(d, level, 6, 3, &ok));
  if (!ok) co_return;
  co_await Seconds(1);
  d.Shot("drive");
  const glm::vec3 bay = level->CarPos[1]->transform.Position();  // the bay in front of the workshop
  std::vector<glm::vec2> road;
  road.emplace_back(-6, 0);
  road.emplace_back(10, -1);
  road.emplace_back(bay.x - 3, bay.z - 1);
  road.emplace_back(bay.x, bay.z);
  co_await d.StartRoutine(DriveThrough(d, road, 22, &ok));
  d.Shot("road");
  if (!ok) co_return;
  co_await d.StartRoutine(WaitStep(d, level, 8, 4, &ok));
  if (!ok) co_return;
  d.Shot("bay");
  std::vector<glm::vec2> in(1, glm::vec2(bay.x, bay.z + 12));
  co_await d.StartRoutine(DriveThrough(d, in, 8, &ok));
  co_await Seconds(3);
  d.Shot("lift");
  co_await d.StartRoutine(CheckWin(d, 1, Level(0).reward, 12));  // the job paid
}

const RegisterScript kGarage1({"garage-1", "garage",
                               "won the garage's first job from the menu: the car bought, towed, driven and loaded out",
                               300, Job1});

}  // namespace
}  // namespace emberwood::autoplay
