/*
 * Answers a car's crash event with a random clip, using the car's onePlay flag to hold off further
 * ones until the routine clears it two seconds later.
 */
#include "game/levelmodes/car_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "kits/vehicle/vehicle_controller.h"

using namespace ember;

void CarCollisionSound::OnEnable() {
  // Remembers which car was hooked, so OnDisable removes the listener from that one even if car
  // has changed since.
  hooked_ = car;
  if (!hooked_) return;
  listener_ = hooked_->onCrash.AddListener([this](const Collision&) {
    if (hooked_->onePlay) return;
    // Set before the routine starts, so another crash during the wait is ignored.
    hooked_->onePlay = true;
    StartRoutine(SoundPlayer());
  });
}

void CarCollisionSound::OnDisable() {
  if (hooked_) hooked_->onCrash.RemoveListener(listener_);
  hooked_ = nullptr;
}

Routine CarCollisionSound::SoundPlayer() {
  SoundManager* sound = SoundManager::Instance.Get();
  GameManager* hub = GameManager::Instance.Get();
  // With fewer than three clips nothing plays, but the wait and the release below still run.
  if (sound && sound->FX && hub && hub->CarCollisionSOund.size() >= 3) {
    const int pick = GetWorld().random.Range(0, 3);  // 0, 1 or 2
    sound->FX->PlayOneShot(hub->CarCollisionSOund[pick], 2);
  }
  co_await Seconds(2);
  if (car) car->onePlay = false;
}
