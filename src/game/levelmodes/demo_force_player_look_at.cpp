/*
 * Turns the player's view toward this object over several frames. forceLookAt brings the letterbox
 * in, begins the cut-scene and loads the counters; Update then waits out the delay, eases the
 * focus point along and closes both again when the gaze time runs out. A gaze time above zero is
 * what makes Update run at all.
 */
#include "game/levelmodes/demo_force_player_look_at.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/levelmodes/demo_letterbox.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interaction_manager.h"

using namespace ember;

namespace {
kits::FirstPersonController* Controller() {
  GameManager* hub = GameManager::Instance.Get();
  return hub && hub->interactionmanageer ? hub->interactionmanageer->controller.Get() : nullptr;
}
}  // namespace

void DemoForcePlayerLookAt::forceLookAt(float gazeDuration, float lerpFactor, float delay) {
  GameManager& hub = *GameManager::Instance;
  myLetterBoxCanvas = hub.CanvesBar;
  if (myLetterBoxCanvas) myLetterBoxCanvas->moveInLetterBox();
  if (hub.interactionmanageer) hub.interactionmanageer->BeginCutscene(false);
  gazeCounter = gazeDuration;
  focusLerpFactor = lerpFactor;
  delayCounter = delay;
  // Starting from the current focal point lets the turn begin where the player is already looking.
  if (kits::FirstPersonController* view = Controller()) currentFocusPosition = view->FocalPoint();
}

void DemoForcePlayerLookAt::Update() {
  if (gazeCounter <= 0) return;
  const float dt = GetWorld().time.deltaTime;
  if (delayCounter > 0) {
    delayCounter -= dt;
    return;
  }
  // With factor 5 and a 0.02 s frame, t is 0.1, a tenth of the remaining distance, so the turn
  // slows as it nears. The clamp stops a frame longer than 0.2 s from overshooting.
  const float t = std::clamp(focusLerpFactor * dt, 0.0f, 1.0f);
  currentFocusPosition += (GetTransform().Position() - currentFocusPosition) * t;
  if (kits::FirstPersonController* view = Controller()) view->LookAtPosition(currentFocusPosition);
  gazeCounter -= dt;
  if (gazeCounter > 0) return;
  if (myLetterBoxCanvas) myLetterBoxCanvas->moveOutLetterBox();
  if (GameManager::Instance && GameManager::Instance->interactionmanageer)
    GameManager::Instance->interactionmanageer->EndCutscene(false);
}
