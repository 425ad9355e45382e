/*
 * Moves the player between foot and car, and brings the car to a scripted stop. GetInCar swaps the
 * on-foot objects for the car camera and drive UI and saves the engine torque; Ramp wears the
 * torque down to zero, and ResetCar, called by GetOutOfCar, puts the saved value back. The torque
 * therefore has to be saved before a stop begins. Getting in and getting out both end by moving
 * the level's objective on.
 */
#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/levelmodes/level_handler.h"
#include "kits/vehicle/car_camera.h"
#include "kits/vehicle/vehicle_controller.h"

using namespace ember;

namespace {

void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

void PlayCarDoor() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlayCarDoor();
}

/// The braking ramp of a scripted stop: brake, torque and drag rise with the
/// share of the time gone, then the car stands braked with no torque.
Routine Ramp(Ref<kits::VehicleController> car, float duration) {
  for (float elapsed = 0; elapsed < duration;) {
    // Halfway through, k is 0.5: brake 0.5, drag 1, and the torque halved again in that frame. A
    // duration of 0 skips the loop and stops the car at once. The car must not be null; both
    // callers check PlayerCar first.
    const float k = std::clamp(elapsed / duration, 0.0f, 1.0f);
    car->brakeInput = k;
    car->maxEngineTorque *= 1 - k;  // on what the last frame left: faster than linear
    car->Body().drag = 2 * k;
    elapsed += car->GetWorld().time.deltaTime;
    co_await NextFrame();
  }
  car->brakeInput = 1;
  car->maxEngineTorque = 0;
  Rigidbody& body = car->Body();
  body.SetVelocity(glm::vec3(0));
  body.SetAngularVelocity(glm::vec3(0));
  body.drag = 0;
  co_await Seconds(1.5);
}

}  // namespace

void GameManager::confirmMission() {
  SetActive(MissionobjectivePnl, false);
  SetActive(MissionSeelection, false);
  GetInCar();
}

void GameManager::GetInCar() {
  PlayCarDoor();
  SetActive(DriveBtn, false);
  SetActive(PlayerUiCanvas, false);
  SetActive(InteeractionManager, false);
  if (Player)
    Player->SetActive(false);
  else if (pf)
    pf->Owner().SetActive(false);
  if (Carcam) {
    Carcam->Owner().SetActive(true);
    Carcam->target = PlayerCar;
    Carcam->Snap();
  }
  if (PlayerCar) PlayerCar->StartEngine();
  SetActive(RCCUi, true);
  if (PlayerCar) originalEngineTorque = PlayerCar->maxEngineTorque;
  if (CLevel) CLevel->ObjectiveUpdate();
}

void GameManager::setbackuptorque() {
  if (PlayerCar) originalEngineTorque = PlayerCar->maxEngineTorque;
}

void GameManager::ResetCar() {
  if (!PlayerCar) return;
  PlayerCar->brakeInput = 0;
  PlayerCar->maxEngineTorque = originalEngineTorque;
  PlayerCar->Body().drag = 0;
}

/// The player and the HUD stay off: the level's next step brings them back.
void GameManager::GetOutOfCar() {
  PlayCarDoor();
  SetActive(RCCUi, false);
  if (Carcam) Carcam->Owner().SetActive(false);
  ResetCar();
  if (PlayerCar) PlayerCar->KillEngine();
  if (CLevel) CLevel->ObjectiveUpdate();
}

void GameManager::StopCar(float duration) { StartRoutine(SmoothStop(duration)); }
void GameManager::JustStopCar(float duration) { StartRoutine(JustSmoothStop(duration)); }

Routine GameManager::SmoothStop(float duration) {
  if (!PlayerCar) co_return;
  // Getting out waits for the ramp and its 1.5 s of standing still.
  co_await StartRoutine(Ramp(PlayerCar, duration));
  GetOutOfCar();
}

Routine GameManager::JustSmoothStop(float duration) {
  if (!PlayerCar) co_return;
  // With no GetOutOfCar to follow, the car stays fully braked and without torque until ResetCar is
  // called.
  co_await StartRoutine(Ramp(PlayerCar, duration));
}
