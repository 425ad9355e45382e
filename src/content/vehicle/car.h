#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "kits/vehicle/vehicle_controller.h"

class GameManager;

namespace ember::vehicle {

/// A car's lamps and the light of its headlamps: on while its engine runs, or
/// for good when `alwaysOn` (traffic that drives itself). A parked car is dark.
class CarLamps : public Component {
 public:
  Ref<kits::VehicleController> engine;
  Ref<Object> lamps;
  bool alwaysOn = false;
  void LateUpdate() override;
};

/// A drivable car and the pieces the levels reach for.
struct Car {
  Ref<kits::VehicleController> controller;
  Ref<Object> doorLeft, doorRight;  // hinged at their front edge; their animators swing them open on "Open"
  Ref<Object> lamps;
  Ref<CarLamps> lampSwitch;
};

/// The game's car, `variant` 0 red or 1 blue-green, standing on the ground at
/// `position` facing `yaw` degrees. Its engine is off until started. The car
/// the player drives is tagged "Player" by its scene, so the level zones know it.
Car BuildCar(World& world, int variant, const glm::vec3& position, float yaw, Object* parent = nullptr);

/// A level's car knocks when it hits something hard: one of the hub's
/// collision clips, at most one every 2 s. The first car brings the hub its clips.
void AddCollisionSound(World& world, GameManager& hub, const Ref<kits::VehicleController>& car);

}  // namespace ember::vehicle
