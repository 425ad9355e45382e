#pragma once
#include "engine/core/component.h"

namespace ember {

/// Makes the colliders on its object move: by physics, or by the transform
/// when kinematic. The first solid convex collider on its own object is the
/// simulated shape; other colliders there and on its children ride along.
/// Mass and shape are read when the body is made; drag, gravity and rotation
/// freezing every step.
class Rigidbody : public Component {
 public:
  float mass = 1;
  float drag = 0;             // velocity lost per second: coasting keeps e^-drag of it a second
  float angularDrag = 0.05f;  // the same for the spin
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;

  glm::vec3 Velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 AngularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);
  enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  /// Teleports, keeping the velocity.
  void MovePosition(const glm::vec3& position);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ember
