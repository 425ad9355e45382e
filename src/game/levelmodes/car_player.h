#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ember::kits {
class VehicleController;
}

/// On a drivable car: the driver shown while the player drives it.
class CarPlayer : public ember::Component {
 public:
  ember::Ref<ember::Object> Player;
};

/// On every car: after the kit's own crash sound, one of the hub's collision
/// clips, at most one every 2 s a car (the kit's onePlay flag holds it).
class CarCollisionSound : public ember::Component {
 public:
  ember::Ref<ember::kits::VehicleController> car;

  void OnEnable() override;
  void OnDisable() override;
  ember::Routine SoundPlayer();

 private:
  int listener_ = 0;
  ember::Ref<ember::kits::VehicleController> hooked_;
};
