/*
 * Plays a crime-scene case by touch, from the drive to the arrest, as coroutines started on a
 * Driver. PlayCase holds the sequence: it calls a helper for each tool, print and piece of
 * evidence, and between stages waits on the level's ObjectiveCount, so the game itself confirms
 * the progress. Results come back through `ok` pointers. Driver::Fail only records a reason and
 * does not stop the routine, so a caller has to test `ok` and return. LaterCase wraps the same
 * sequence in a script with its own save and a last check of the win.
 */
#include "tools/autoplay/crime_moves.h"

#include <fmt/format.h>

#include "content/crimescene/crime_levels.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/crime_scene_level.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/hand.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/firstperson/inventory.h"
#include "kits/firstperson/inventory_item.h"
#include "kits/firstperson/inventory_screen.h"
#include "kits/firstperson/put_back_place.h"
#include "kits/vehicle/vehicle_controller.h"
#include "sdk/local/full_screen_ad_view.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
using namespace ember;

namespace {

// An empty Ref counts as not shown, so this can be polled on a button that may be missing.
bool Shown(const Ref<Object>& o) { return o && o->ActiveInHierarchy(); }

/// Where to stand to reach `target`: `distance` metres off it on the side of
/// `from`, at the walker's height.
glm::vec3 Beside(glm::vec3 target, glm::vec3 from, float distance, float y) {
  // Only the horizontal direction counts: for a target at (4, 0, 2), a walker at (4, 1.6, 5), a
  // distance of 1 and a y of 1.6, `away` becomes (0, 0, 3) and the result is (4, 1.6, 3).
  glm::vec3 away = from - target;
  away.y = 0;
  // Within a centimetre of the target there is no usable direction, and normalizing a zero vector
  // would give NaN, so the -Z side is taken.
  if (glm::dot(away, away) < 1e-4f) away = {0, 0, -1};
  const glm::vec3 at = target + glm::normalize(away) * distance;
  return {at.x, y, at.z};
}

/// Looks at a point until `shown` holds, nudging the aim for a few tries.
Routine LookUntil(Driver& d, kits::FirstPersonController* walker, glm::vec3 target, std::function<bool()> shown,
                  bool* ok) {
  *ok = false;
  // The aim rises with each try, to 0, 2, 4 and 6 cm above the target, and `shown` gets up to a
  // second each time.
  for (int attempt = 0; attempt < 4 && !*ok; ++attempt) {
    // AimAt's own result is not looked at: what counts is whether `shown` holds afterwards.
    bool on = false;
    const glm::vec3 aim = target + glm::vec3(0, 0.02f * attempt, 0);
    co_await d.StartRoutine(AimAt(
        d, walker, [aim] { return aim; }, 1.0f, 90, &on));
    co_await d.StartRoutine(d.WaitFor(shown, 1.0f, ok));
  }
}

/// Looks at `target` until `button` is offered, then taps it; fails naming
/// `offer` when it never shows.
Routine TapWhenOffered(Driver& d, kits::FirstPersonController* walker, glm::vec3 target, Ref<Object> button,
                       std::string offer, bool* ok) {
  co_await d.StartRoutine(LookUntil(
      d, walker, target, [button] { return Shown(button); }, ok));
  if (!*ok) {
    d.Fail(offer + " was not offered");
    co_return;
  }
  // From here `ok` carries the tap's result and no longer the offer's; whether the tap had its
  // effect is for the caller to wait for.
  co_await d.StartRoutine(TapObject(d, button.Get(), ok));
}

/// Until no full-screen ad shows, 30 s at most.
Routine WaitNoAd(Driver& d, bool* ok) {
  World& world = d.GetWorld();
  // A time-out is reported through `ok` alone and does not fail the script; LayOutEvidence goes on
  // to its next tap regardless.
  co_await d.StartRoutine(d.WaitFor([&world] { return !world.FindObjectOfType<sdk::FullScreenAdView>(); }, 30, ok));
}

}  // namespace

Routine WaitCaseStep(Driver& d, Level* level, int step, float seconds, bool* ok) {
  // Passing the step is as good as standing on it: a case that moves from 4 to 6 between two polls
  // still satisfies a wait for 5.
  co_await d.StartRoutine(d.WaitFor([level, step] { return level->ObjectiveCount >= step; }, seconds, ok));
  if (!*ok) d.Fail(fmt::format("the case stayed at step {} (waiting for {})", level->ObjectiveCount, step));
}

Routine TakeMagnifier(Driver& d, bool* ok) {
  GameManager* hub = GameManager::Instance.Get();
  co_await d.StartRoutine(TapObject(d, hub->ChangerBtn.Get(), ok));
  if (!*ok) co_return;
  co_await Seconds(0.3f);
  Object* glass = nullptr;
  if (hub->Changer)
    for (Object* child : hub->Changer->Children())
      if (child->ActiveSelf() && child->Name().find("Eye") != std::string::npos) glass = child;
  // Without an active child named for the eye, the second child is taken, active or not.
  if (!glass && hub->Changer && hub->Changer->Children().size() > 1) glass = hub->Changer->Children()[1];
  co_await d.StartRoutine(TapObject(d, glass, ok));
  if (!*ok) co_return;
  // A tap that landed does not prove the tool was taken, so the game's own flag decides.
  co_await d.StartRoutine(d.WaitFor([hub] { return hub->HaveScanner; }, 3, ok));
  if (!*ok) d.Fail("the magnifier did not come into the hand");
}

Routine ScanPrint(Driver& d, kits::FirstPersonController* walker, Object& print, bool* ok) {
  GameManager* hub = GameManager::Instance.Get();
  // The print must carry a ScanAbles, since the lookup is dereferenced at once. Holding it by a
  // Ref lets the wait below cope with a component that goes away meanwhile: the wait then runs out
  // and the scan fails.
  Ref<ScanAbles> stain = *print.GetComponent<ScanAbles>();
  const glm::vec3 at = print.transform.Position();
  const float y = walker->Owner().transform.Position().y;
  const bool onWall = stain->Hand;
  const glm::vec3 facing = print.transform.Forward();
  // A print with `Hand` set is approached along its own forward axis. Taking away -1 times the
  // forward adds it, so a print at (2, 1.5, 6) facing (0, 0, -1) is scanned from (2, y, 5). Other
  // prints are approached from the side the walker is already on.
  const glm::vec3 stand = onWall ? glm::vec3(at.x, y, at.z) - glm::vec3(facing.x, 0, facing.z) * -1.0f
                                 : Beside(at, walker->Owner().transform.Position(), 1.0f, y);
  co_await d.StartRoutine(WalkTo(d, walker, stand, 0.3f));
  // The aim starts 3 cm or 1 cm above the print and LookUntil's nudges come on top, so the last
  // try at a wall print looks 9 cm above it. The position in the message tells apart prints that
  // share a name.
  co_await d.StartRoutine(
      TapWhenOffered(d, walker, at + (onWall ? glm::vec3(0, 0.03f, 0) : glm::vec3(0, 0.01f, 0)), hub->ScanBtn,
                     fmt::format("a scan at the {} at ({:.1f}, {:.1f})", print.Name(), at.x, at.z), ok));
  if (!*ok) co_return;
  co_await d.StartRoutine(d.WaitFor([stain] { return stain && stain->Scaned; }, 14, ok));
  if (!*ok) d.Fail(fmt::format("the scan of the {} did not finish", print.Name()));
  co_await Seconds(0.5f);
}

Routine BagEvidence(Driver& d, kits::FirstPersonController* walker, Object& item, bool* ok) {
  GameManager* hub = GameManager::Instance.Get();
  kits::Inventory* bag = hub->interactionmanageer->inventory.Get();
  Ref<kits::InventoryItem> piece = *item.GetComponent<kits::InventoryItem>();
  const glm::vec3 at = item.transform.Position();
  const float y = walker->Owner().transform.Position().y;
  co_await d.StartRoutine(WalkTo(d, walker, Beside(at, walker->Owner().transform.Position(), 0.9f, y), 0.3f));
  co_await d.StartRoutine(
      TapWhenOffered(d, walker, at, hub->PutInInventoryButton, fmt::format("the bag for the {}", item.Name()), ok));
  if (!*ok) co_return;
  // The bag is asked, not the button, because a tap can land without the piece being taken.
  co_await d.StartRoutine(d.WaitFor([bag, piece] { return piece && bag->Contains(*piece); }, 2, ok));
  if (!*ok) d.Fail(fmt::format("the {} did not go into the bag", item.Name()));
}

// Works in two stages of up to three tries each: from the bag to the hand, then from the hand to
// the place. Both loops test the game's state before acting, so a piece already held or docked is
// not tapped again.
Routine LayOutEvidence(Driver& d, kits::FirstPersonController* walker, Object& item, bool* ok) {
  World& world = d.GetWorld();
  GameManager* hub = GameManager::Instance.Get();
  kits::Inventory* bag = hub->interactionmanageer->inventory.Get();
  kits::Hand* hand = hub->interactionmanageer->hand.Get();
  Ref<kits::InventoryItem> piece = *item.GetComponent<kits::InventoryItem>();
  kits::InventoryScreen* screen = world.FindObjectOfType<kits::InventoryScreen>(true);
  if (!screen) {
    d.Fail("no bag screen");
    co_return;
  }
  // An ad break that comes up as the finger lands takes the tap, on the bag's
  // button or on the piece's slot: once it is closed, the bag is opened if it
  // has to be and the piece tapped again.
  const Level* level = world.FindObjectOfType<Level>();
  for (int tries = 0; tries < 3 && hand->Held() != piece.Get(); ++tries) {
    co_await d.StartRoutine(WaitNoAd(d, ok));
    // After a slot tap that was lost the screen may still be open, and then the bag's button must
    // be left alone.
    if (!screen->IsOpen()) {
      co_await d.StartRoutine(TapObject(d, hub->InventoryButton.Get(), ok));
      if (!*ok) co_return;
      co_await d.StartRoutine(d.WaitFor([screen] { return screen->IsOpen(); }, 2, ok));
      // A bag that stayed closed uses up this try and starts over with the wait for ads, where a
      // failed tap ends the routine.
      if (!screen->IsOpen()) continue;
    }
    const std::vector<kits::InventoryItem*> inside = bag->Items();
    if (level && inside.size() == level->AllCollectables.size() && tries == 0)
      d.Shot("bag");  // the first time, with all in
    // The piece's index in the bag's list is taken as its slot on the screen, so both must keep
    // the same order. The list is read afresh on each try.
    size_t slot = 0;
    while (slot < inside.size() && inside[slot] != piece.Get()) ++slot;
    if (slot >= inside.size() || slot >= screen->slots.size()) {
      d.Fail(fmt::format("the {} is not in the bag", item.Name()));
      co_return;
    }
    co_await d.StartRoutine(TapObject(d, &screen->slots[slot].button->Owner(), ok));
    if (!*ok) co_return;
    co_await d.StartRoutine(d.WaitFor([hand, piece] { return hand->Held() == piece.Get(); }, 2, ok));
  }
  // The loop also ends when its tries run out, so the hand is asked once more; whether the screen
  // is open now decides which message is given.
  if (hand->Held() != piece.Get()) {
    d.Fail(screen->IsOpen() ? fmt::format("the {} did not come out into the hand", item.Name())
                            : std::string("the bag did not open"));
    co_return;
  }
  kits::PutBackPlace& place = *piece->putBackPlace;
  const glm::vec3 at = place.Owner().transform.Position();
  const float y = walker->Owner().transform.Position().y;
  // The stand is always on the -Z side of the place, wherever the walker comes from, unlike the
  // spots Beside picks.
  const glm::vec3 stand(at.x, y, at.z - 1.05f);
  co_await d.StartRoutine(WalkTo(d, walker, stand, 0.25f));
  // As with the bag: an ad break that comes up as the finger lands takes the
  // tap, and the place is looked at and tapped again once it is closed.
  for (int tries = 0; tries < 3 && !piece->Docked(); ++tries) {
    co_await d.StartRoutine(WaitNoAd(d, ok));
    co_await d.StartRoutine(
        TapWhenOffered(d, walker, at, hub->PutBackBtn, fmt::format("the table's place for the {}", item.Name()), ok));
    if (!*ok) co_return;
    co_await d.StartRoutine(d.WaitFor([piece] { return piece && piece->Docked(); }, 3, ok));
  }
  // A piece that has gone counts as not placed.
  if (!piece || !piece->Docked()) d.Fail(fmt::format("the {} did not go to its place", item.Name()));
}

Routine EarnTool(Driver& d, Button* button, std::function<bool()> given, bool* ok) {
  *ok = false;
  if (!button) {
    d.Fail("no reward button for the tool");
    co_return;
  }
  // A tool that is already on skips the loop, so no video is watched for it.
  for (int attempt = 0; attempt < 3 && !given(); ++attempt) {
    bool tapped = false, shown = false;
    // Raised before the tap so that it is already set when the video appears, and lowered after
    // each attempt even if the tap missed.
    watchingVideo = true;  // watched to its end, not closed at once
    co_await d.StartRoutine(TapObject(d, &button->Owner(), &tapped));
    if (tapped) co_await d.StartRoutine(CloseAd(d, 5, 5.5f, &shown));
    watchingVideo = false;
    // This result is provisional: `given` is asked again after the loop, which also covers a loop
    // that never ran.
    co_await d.StartRoutine(d.WaitFor(given, 4, ok));
  }
  *ok = given();
  if (!*ok) d.Fail("the video did not give the tool");
}

Routine PlayCase(Driver& d, std::vector<TimedTool> tools, bool* ok) {
  World& world = d.GetWorld();
  *ok = false;
  // Started without co_await, so it runs beside the case; awaiting it would hold the case here
  // until it ended.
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
  const bool onFoot = level->Levelno != 1;  // cases 2 and 3 lay the evidence out on a table outside
  // Case 1 goes from step 6, all bagged, straight to the film at 7. The other cases have the table
  // at 7, which moves the film to 8 and the step after it to 9.
  const int film = onFoot ? 8 : 7;
  co_await d.StartRoutine(d.WaitFor([hub] { return hub->DriveBtn && hub->DriveBtn->ActiveInHierarchy(); }, 12, ok));
  if (!*ok) {
    d.Fail("the drive button did not show beside the car");
    co_return;
  }
  d.Shot("start");
  co_await d.StartRoutine(TapOn(d, "DriveBtn", ok));
  if (!*ok) co_return;
  co_await d.StartRoutine(d.WaitFor([hub] { return hub->RCCUi && hub->RCCUi->ActiveSelf(); }, 3, ok));
  if (!*ok) {
    d.Fail("the car's controls did not come");
    co_return;
  }
  co_await Seconds(1);
  d.Shot("drive");
  const glm::vec3 arrival = world.Find("Zones/Arrival")->transform.Position();
  const float lane = level->CurrentCar->GetTransform().Position().z;
  std::vector<glm::vec2> road;
  // Both points keep the car's starting z, so the road runs straight along X: with the arrival at
  // x = 50 they are x = 30 and x = 53, the second 3 m past it.
  road.emplace_back(arrival.x - 20, lane);
  road.emplace_back(arrival.x + 3, lane);
  co_await d.StartRoutine(DriveThrough(d, road, 32, ok));
  // This wait overwrites what DriveThrough reported: the arrival counts once the case reaches step
  // 2, however the drive itself ended.
  co_await d.StartRoutine(WaitCaseStep(d, level, 2, 5, ok));
  if (!*ok) co_return;
  co_await Seconds(1);
  d.Shot("arrived");

  // The door, and the look inside.
  const float y = walker->Owner().transform.Position().y;
  const glm::vec3 door = world.Find("Zones/FrontDoor")->transform.Position();
  // Both points share the door's x, and the inside lies towards +Z, so the walk in runs straight
  // through the doorway.
  const glm::vec3 atDoor(door.x, y, door.z), inside(door.x, y, door.z + 2.2f);
  co_await d.StartRoutine(WalkTo(d, walker, atDoor, 0.4f));
  co_await d.StartRoutine(WaitCaseStep(d, level, 3, 3, ok));
  if (!*ok) co_return;
  co_await Seconds(3);
  d.Shot("look-inside");
  co_await d.StartRoutine(WaitCaseStep(d, level, 4, 12, ok));
  if (!*ok) co_return;
  co_await d.StartRoutine(WalkTo(d, walker, inside, 0.4f));
  d.Shot("search");

  for (TimedTool tool : tools) {
    Button* button = tool == TimedTool::NightVision  ? hub->NightGoggleBtn.Get()
                     : tool == TimedTool::FlashLight ? hub->FlashLightADBtn.Get()
                                                     : hub->FastScannerAdBtn.Get();
    // Captured by value, because EarnTool polls it over many frames. Each tool is read from its
    // own flag.
    std::function<bool()> given = [hub, tool] {
      return tool == TimedTool::NightVision  ? hub->IsNightVision
             : tool == TimedTool::FlashLight ? hub->IsFlashLight
                                             : hub->IsFastScan;
    };
    co_await d.StartRoutine(EarnTool(d, button, given, ok));
    if (!*ok) co_return;
    co_await Seconds(0.5f);
    d.Shot(tool == TimedTool::NightVision  ? "night-vision"
           : tool == TimedTool::FlashLight ? "flashlight"
                                           : "fast-scan");
  }

  co_await d.StartRoutine(TakeMagnifier(d, ok));
  if (!*ok) co_return;
  for (const Ref<Object>& print : level->AllScanAbles) {
    co_await d.StartRoutine(ScanPrint(d, walker, *print, ok));
    if (!*ok) co_return;
  }
  d.Shot("scanned");
  co_await d.StartRoutine(WaitCaseStep(d, level, 5, 3, ok));
  if (!*ok) co_return;
  co_await Seconds(1.2f);  // the magnifier goes away
  for (const Ref<Object>& item : level->AllCollectables) {
    co_await d.StartRoutine(BagEvidence(d, walker, *item, ok));
    if (!*ok) co_return;
  }
  co_await d.StartRoutine(WaitCaseStep(d, level, 6, 3, ok));
  if (!*ok) co_return;
  d.Shot("bagged");
  if (onFoot) {
    // Out of the door and over to the table the arrow shows.
    const glm::vec3 table = world.Find("Zones/EvidenceTable")->transform.Position();
    const glm::vec3 outside(door.x, y, door.z - 1.5f), atTable(table.x, y, table.z);
    // Going back to `inside` first lines the walker up with the door; a direct way from the last
    // piece of evidence could cut across the wall.
    co_await d.StartRoutine(WalkTo(d, walker, inside, 0.4f));
    co_await d.StartRoutine(WalkTo(d, walker, outside, 0.4f));
    co_await d.StartRoutine(WalkTo(d, walker, atTable, 0.6f));
    co_await d.StartRoutine(WaitCaseStep(d, level, 7, 4, ok));
    if (!*ok) co_return;
    co_await Seconds(1);
    d.Shot("table");
  }
  // Case 1 comes here too, without the walk out: LayOutEvidence finds its way to each piece's own
  // place.
  for (const Ref<Object>& item : level->AllCollectables) {
    co_await d.StartRoutine(LayOutEvidence(d, walker, *item, ok));
    if (!*ok) co_return;
  }
  co_await d.StartRoutine(WaitCaseStep(d, level, film, 3, ok));
  if (!*ok) co_return;
  co_await Seconds(3);
  d.Shot("film-starts");  // the film's first picture is drawn with this one
  co_await Seconds(0.3f);
  d.Shot("film");
  co_await d.StartRoutine(WaitCaseStep(d, level, film + 1, 10, ok));
  if (!*ok) co_return;
  co_await Seconds(6);
  d.Shot("suspect");
  // No case step is waited for after the call: `ok` is the result of this tap, and the pause after
  // it only gives the picture time.
  co_await d.StartRoutine(TapOn(d, "CallBtn", ok, 12));
  if (!*ok) co_return;
  co_await Seconds(4);
  d.Shot("arrest");
}

namespace {

Routine PlayLaterCase(Driver& d, int level, TimedTool tool, int coinsBefore, int unlockAfter) {
  bool ok = false;
  co_await d.StartRoutine(IntoLevel(d, level, &ok));
  if (!ok) co_return;
  // The parentheses matter: they make a list holding one copy of `tool`.
  co_await d.StartRoutine(PlayCase(d, std::vector<TimedTool>(1, tool), &ok));
  if (!ok) co_return;
  // Cases count from 1 and the level table from 0, so case 2 reads Level(1). With 300 coins before
  // and a reward of 200, CheckWin is given 500.
  co_await d.StartRoutine(CheckWin(d, unlockAfter, coinsBefore + crimescene::Level(level - 1).reward, 20));
}

}  // namespace

Script LaterCase(int level, TimedTool tool, int coinsBefore, int unlockAfter) {
  // The lambda copies the parameters, because the script is played after this call has returned.
  Script s{
      fmt::format("crime-scene-{}", level), "crime-scene",
      fmt::format("won case {} from the menu: the prints scanned, the evidence laid out, the police called", level),
      600, [=](Driver& d) { return PlayLaterCase(d, level, tool, coinsBefore, unlockAfter); }};
  // The saved UnlockLevel is one below the case to play: 1 for case 2, 2 for case 3.
  s.save = {{"FirstTime", 1}, {"UnlockLevel", level - 1}, {"Coins", coinsBefore}};
  return s;
}

}  // namespace emberwood::autoplay
