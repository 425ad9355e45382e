#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/ref.h"

namespace ember::kits {

class VehicleController;

/// The camera that follows the driven car: behind it and a little above,
/// swinging round after it, or high over it looking down (parking, towing).
/// It sits on the camera's own object.
class CarCamera : public Component {
 public:
  enum class View { ThirdPerson, Top };

  Ref<VehicleController> target;
  View view = View::ThirdPerson;
  float distance = 6.5f;                         // metres behind the car
  float height = 2.4f;                           // metres above its origin
  float lookHeight = 1.1f;                       // the point looked at, above the origin
  float topHeight = 16;                          // metres over the car in the top view
  float followSharpness = 4;                     // how fast the swing catches up; higher is stiffer
  uint32_t obstacleMask = 1u << Layers::Ground;  // what the camera will not sink behind

  void SetView(View v);
  void ToggleView() { SetView(view == View::ThirdPerson ? View::Top : View::ThirdPerson); }
  /// Jumps to where the camera should be, with no swing (a new target, a cut).
  void Snap();

  void OnEnable() override { Snap(); }
  void LateUpdate() override;

 private:
  void Place(float follow);

  float yaw_ = 0;                                 // radians, the heading the camera has caught up to
  const VehicleController* following_ = nullptr;  // a new target is cut to, not swept to
};

}  // namespace ember::kits
