#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "kits/vehicle/car_camera.h"
#include "kits/vehicle/car_controls.h"
#include "kits/vehicle/vehicle_controller.h"

namespace ember::vehicle {

/// The on-screen car controls: steering on the left thumb, gas, brake and
/// handbrake on the right, and the camera switch, all clear of the banner
/// strips. With `pause`, a pause button sits beside the camera switch, since the
/// game's own HUD is hidden while driving. Returns the canvas object; hiding it
/// takes the driver's hands off.
Object& BuildCarHud(World& world, Ref<kits::VehicleController> car, Ref<kits::CarCamera> camera,
                    std::function<void()> pause = {});

/// What the player sees of a level's car from the driver's seat: the camera
/// that follows it and the on-screen controls, both hidden until they get in.
struct CarView {
  Ref<kits::CarCamera> camera;
  Ref<Object> controls;
};
CarView BuildCarView(World& world, Ref<kits::VehicleController> car, std::function<void()> pause);

}  // namespace ember::vehicle
