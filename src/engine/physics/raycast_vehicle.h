#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace ember {

class Rigidbody;

/// One wheel as the chassis sees it, in the chassis object's space.
struct WheelSetup {
  glm::vec3 center{0};  // the wheel's centre with the spring at rest
  float radius = 0.35f;
  float restLength = 0.3f;  // metres of spring above the centre
  float maxTravel = 0.25f;  // metres the spring may shorten
  float stiffness = 25;     // per kilogram of chassis: 25 sags about 10 cm under four wheels
  float compressionDamping = 4.4f;
  float reboundDamping = 2.3f;
  float maxSpringForce = 20000;  // newtons; well above a landing's load
  float grip = 1.6f;             // sideways and driving friction against the ground
  float rollInfluence = 0.1f;    // share of the sideways push that tips the body
  bool front = false;
};

/// What a wheel does after the last step.
struct WheelState {
  bool grounded = false;
  float springLength = 0;  // metres from the rest point down to the centre
  float steering = 0;      // radians, positive turns right
  float spin = 0;          // radians rolled forward so far
  float skid = 0;          // 0 gripping to 1 sliding
  glm::vec3 contactPoint{0};
  glm::vec3 contactNormal{0, 1, 0};
};

/// Wheels on springs under a rigid body: each wheel is a ray down from its
/// rest point. The vehicle steps with the physics world while it lives and
/// follows its body when the body is rebuilt (switched off and on, moved).
/// Its rays skip triggers and the colliders of its own body.
class RaycastVehicle {
 public:
  RaycastVehicle(Rigidbody& chassis, const std::vector<WheelSetup>& wheels);
  ~RaycastVehicle();
  RaycastVehicle(RaycastVehicle&&) noexcept;
  RaycastVehicle& operator=(RaycastVehicle&&) noexcept;

  size_t WheelCount() const;
  /// Newtons pushing the wheel along the ground; replaces its brake.
  void SetDriveForce(size_t wheel, float newtons);
  /// Newtons holding the wheel back, whichever way it rolls.
  void SetBrakeForce(size_t wheel, float newtons);
  void SetSteering(size_t wheel, float radians);
  /// A lower grip lets the wheel slide (a locked rear wheel on the handbrake).
  void SetGrip(size_t wheel, float grip);
  WheelState Wheel(size_t wheel) const;
  /// Metres a second along the chassis' forward axis (negative in reverse).
  float ForwardSpeed() const;
  int WheelsOnGround() const;

  struct Impl;  // the Bullet side

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace ember
