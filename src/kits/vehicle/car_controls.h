#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace ember::kits {

class CarCamera;
class VehicleController;

/// Turns the on-screen pedals, steering buttons and handbrake, and the keys
/// (WASD or the arrows, Space for the handbrake, C for the camera), into the
/// car's inputs. It lives on the car controls' canvas, so hiding the controls
/// takes the driver's hands off the car.
class CarControls : public Component {
 public:
  Ref<VehicleController> car;
  Ref<CarCamera> camera;
  Ref<Selectable> steerLeft, steerRight, gas, brake, handbrake;

  void Update() override;
  void OnDisable() override;
};

}  // namespace ember::kits
