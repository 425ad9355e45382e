#pragma once
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "kits/vehicle/car_camera.h"
#include "kits/vehicle/car_controls.h"
#include "kits/vehicle/vehicle_controller.h"

namespace ember::vehicle {

/// The on-screen car controls: steering on the left thumb, gas, brake and
/// handbrake on the right, and the camera switch, all clear of the banner
/// strips. Returns the canvas object; hiding it takes the driver's hands off.
Object& BuildCarHud(World& world, Ref<kits::VehicleController> car, Ref<kits::CarCamera> camera);

}  // namespace ember::vehicle
