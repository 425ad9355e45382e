// The first case from the menu: drive down Alder Street to the house, open
// the door, win the three timed tools by their videos, scan the four prints,
// bag the evidence, lay it out on the kitchen table, watch the doorbell film,
// call the police and see the arrest; the case is paid.
#include <fmt/format.h>

#include "content/crimescene/crime_levels.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/crime_scene_level.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/vehicle/vehicle_controller.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/crime_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

Routine Case1(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(IntoTheGame(d, &ok, "menu", false));
  if (!ok) co_return;
  d.StartRoutine(DismissAds(d));  // the ad breaks come every eighty seconds
  co_await Seconds(2);
  d.Shot("intro");
  GameManager* hub = GameManager::Instance.Get();
  Level* level = world.FindObjectOfType<Level>();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  if (!level || !walker || !hub) {
    d.Fail("no case or player");
    co_return;
  }
  co_await d.StartRoutine(d.WaitFor([hub] { return hub->DriveBtn && hub->DriveBtn->ActiveInHierarchy(); }, 12, &ok));
  if (!ok) {
    d.Fail("the drive button did not show beside the car");
    co_return;
  }
  d.Shot("start");
  co_await d.StartRoutine(TapOn(d, "DriveBtn", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(d.WaitFor([hub] { return hub->RCCUi && hub->RCCUi->ActiveSelf(); }, 3, &ok));
  if (!ok) {
    d.Fail("the car's controls did not come");
    co_return;
  }
  co_await Seconds(1);
  d.Shot("drive");
  const float lane = level->CurrentCar->GetTransform().Position().z;
  std::vector<glm::vec2> road;
  road.emplace_back(-18, lane);
  road.emplace_back(24, lane);
  co_await d.StartRoutine(DriveThrough(d, road, 32, &ok));
  d.Shot("road");
  co_await d.StartRoutine(WaitCaseStep(d, level, 2, 5, &ok));
  if (!ok) co_return;
  co_await Seconds(1);
  d.Shot("arrived");

  // The door, and the look inside.
  const float y = walker->Owner().transform.Position().y;
  const glm::vec3 door = world.Find("Zones/FrontDoor")->transform.Position();
  const glm::vec3 atDoor(door.x, y, door.z), inside(door.x, y, door.z + 2.2f);
  co_await d.StartRoutine(WalkTo(d, walker, atDoor, 0.4f));
  co_await d.StartRoutine(WaitCaseStep(d, level, 3, 3, &ok));
  if (!ok) co_return;
  co_await Seconds(3);
  d.Shot("inside");
  co_await d.StartRoutine(WaitCaseStep(d, level, 4, 12, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(WalkTo(d, walker, inside, 0.4f));

  // The timed tools: the goggles show what is left to find, the light, the fast scanner.
  co_await d.StartRoutine(EarnTool(
      d, hub->NightGoggleBtn.Get(), [hub] { return hub->IsNightVision; }, &ok));
  if (!ok) co_return;
  co_await Seconds(0.5f);
  d.Shot("night-vision");
  co_await d.StartRoutine(EarnTool(
      d, hub->FlashLightADBtn.Get(), [hub] { return hub->IsFlashLight; }, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(EarnTool(
      d, hub->FastScannerAdBtn.Get(), [hub] { return hub->IsFastScan; }, &ok));
  if (!ok) co_return;
  d.Shot("tools");

  co_await d.StartRoutine(TakeMagnifier(d, &ok));
  if (!ok) co_return;
  for (const Ref<Object>& print : level->AllScanAbles) {
    co_await d.StartRoutine(ScanPrint(d, walker, *print, &ok));
    if (!ok) co_return;
  }
  d.Shot("scanned");
  co_await d.StartRoutine(WaitCaseStep(d, level, 5, 3, &ok));
  if (!ok) co_return;
  co_await Seconds(1.2f);  // the magnifier goes away
  for (const Ref<Object>& item : level->AllCollectables) {
    co_await d.StartRoutine(BagEvidence(d, walker, *item, &ok));
    if (!ok) co_return;
  }
  co_await d.StartRoutine(WaitCaseStep(d, level, 6, 3, &ok));
  if (!ok) co_return;
  d.Shot("bagged");
  for (const Ref<Object>& item : level->AllCollectables) {
    co_await d.StartRoutine(LayOutEvidence(d, walker, *item, &ok));
    if (!ok) co_return;
  }
  co_await d.StartRoutine(WaitCaseStep(d, level, 7, 3, &ok));
  if (!ok) co_return;
  co_await Seconds(3);
  d.Shot("film");
  co_await d.StartRoutine(WaitCaseStep(d, level, 8, 10, &ok));
  if (!ok) co_return;
  co_await Seconds(6);
  d.Shot("suspect");
  co_await d.StartRoutine(TapOn(d, "CallBtn", &ok, 12));
  if (!ok) co_return;
  co_await Seconds(4);
  d.Shot("arrest");
  co_await d.StartRoutine(CheckWin(d, crimescene::kLevelCount > 1 ? 1 : 0, crimescene::Level(0).reward, 20));
}

const RegisterScript kCrimeScene1({"crime-scene-1", "crime-scene",
                                   "won the first case from the menu: the prints scanned, the evidence laid out, the "
                                   "police called",
                                   600, Case1});

}  // namespace
}  // namespace emberwood::autoplay
