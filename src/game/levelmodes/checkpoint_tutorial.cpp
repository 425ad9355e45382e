/*
 * Plays the tutorial as a chain of steps started from outside as the player finishes each task,
 * with timed routines filling the pauses between them. The after-steps each test and set a flag of
 * their own but do not check that earlier steps ran, so callers must keep the order. Talk lines,
 * look targets and the hub's buttons change together as the steps advance.
 */
#include "engine/animation/tween_animation.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/levelmodes/level_handler.h"
#include "game/levelmodes/therma_meter.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interaction_manager.h"

using namespace ember;

// Level 2 walks the player through the first person: call, thermometer,
// cloth scanner, then a save. Each step runs once.

namespace {

void Show(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

TweenAnimation* Hint(const Ref<Object>& object) { return object ? object->GetComponent<TweenAnimation>() : nullptr; }

/// The tool lying at the checkpoint can now be picked up.
void Offer(const Ref<Object>& tool) {
  if (!tool) return;
  if (auto* collider = tool->GetComponent<Collider>()) collider->SetEnabled(true);
  SetOutline(*tool, true);
}

/// Presses the throw button as a finger would: whatever it is bound to runs.
void PressThrow(GameManager& hub) {
  Button* button = hub.ThrowButton ? hub.ThrowButton->GetComponent<Button>() : nullptr;
  // The button takes precedence and the hub's own throw is the fallback, so the two never both run
  // from here.
  if (button)
    button->onClick.Invoke();
  else
    hub.ThrowObj();
}

}  // namespace

void LevelHandler::NextLook() {
  if (Currentlooks >= static_cast<int>(LookAts.size())) return;
  // A null entry turns no view but still uses up its index. With two targets, the first calls use
  // 0 and 1, and a third returns above.
  if (const Ref<Object>& target = LookAts[static_cast<size_t>(Currentlooks)]) Hardlook(*target);
  OnlyArrow(static_cast<size_t>(Currentlooks));
  ++Currentlooks;
}

void LevelHandler::Hardlook(Object& pos) {
  GameManager& hub = *GameManager::Instance;
  kits::FirstPersonController* look = hub.interactionmanageer ? hub.interactionmanageer->controller.Get() : nullptr;
  // The world search is needed only when the interaction manager or its controller is unset.
  if (!look) look = GetWorld().FindObjectOfType<kits::FirstPersonController>();
  if (look) look->LookAtPosition(pos.transform.Position());
}

Routine LevelHandler::TutorialLevel() {
  co_await Seconds(2);
  SwitchToTalk(0);
  co_await Seconds(8);
  Show(GameManager::Instance->CallBtn, true);
}

void LevelHandler::aftercall() {
  if (onetimecall) return;
  // Set before NextLook, since a repeated call would use up another look target.
  onetimecall = true;
  NextLook();
  SwitchToTalk(1);
  Offer(Meter);
}

void LevelHandler::afterMeeter() {
  if (onetimemeter) return;
  onetimemeter = true;
  GameManager& hub = *GameManager::Instance;
  StartRoutine(secondpart());
  if (auto* hint = Hint(hub.ThrowButton)) hint->Play();
  hub.CheckTempUp();
  PressThrow(hub);
  if (Meter)
    if (auto* meter = Meter->GetComponent<ThermaMeter>()) meter->Checking = false;
}

Routine LevelHandler::secondpart() {
  SwitchToTalk(2);
  co_await Seconds(9);
  NextLook();
  Offer(Scanner);
}

void LevelHandler::afterScanning() {
  if (onetimescan) return;
  onetimescan = true;
  if (auto* hint = Hint(GameManager::Instance->ThrowButton)) hint->Play();
  StartRoutine(scanningdelay());
}

/// Only saving is offered for the first person.
Routine LevelHandler::scanningdelay() {
  co_await Seconds(4);
  GameManager& hub = *GameManager::Instance;
  PressThrow(hub);
  SwitchToTalk(3);
  Show(hub.DecisionBtn, true);
  // Stays hidden until AfterSafae shows it again.
  Show(hub.KillDecision, false);
  if (auto* hint = Hint(hub.DecisionBtn)) hint->Play();
  if (auto* hint = Hint(hub.ThrowButton)) hint->Pause();
}

void LevelHandler::AfterSafae() {
  if (onetimesafe) return;
  onetimesafe = true;
  GameManager& hub = *GameManager::Instance;
  SwitchToTalk(4);
  // From here on ClothScanBeam stops calling afterScanning.
  TutorialDone = true;
  if (auto* hint = Hint(hub.DecisionBtn)) hint->Pause();
  Show(hub.KillDecision, true);
}

void LevelHandler::PlayInfection() {
  // On other levels the flag stays unset and nothing plays.
  if (onetimevoice || LevelNo != 2) return;
  onetimevoice = true;
  ShowTalk(6);
}
