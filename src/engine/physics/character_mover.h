#pragma once
#include "engine/core/layers.h"
#include "engine/physics/collider.h"

namespace ember {

/// Moves an upright capsule by collide-and-slide: climbs steps up to
/// `stepOffset` and slopes up to `slopeLimit`, slides along walls, and never
/// sticks in or falls through the ground. Not a rigid body; it is a collider
/// so that triggers see it and tell their side which collider came in.
/// `center` (from Collider) is the capsule's middle in the object's space.
class CharacterMover : public Collider {
 public:
  CharacterMover() { center = {0, 0.9f, 0}; }
  float radius = 0.35f;
  float height = 1.8f;
  float stepOffset = 0.35f;
  float slopeLimit = 45;  // degrees
  float skinWidth = 0.02f;
  uint32_t collisionMask = Layers::All & ~(1u << Layers::Player);

  struct Result {
    bool grounded = false;
    bool hitSides = false;
    bool hitAbove = false;
    glm::vec3 moved{0};
  };
  /// Moves by `motion` metres this call; gravity is the caller's.
  Result Move(const glm::vec3& motion);
  bool IsGrounded() const { return grounded_; }
  glm::vec3 GroundNormal() const { return groundNormal_; }

 private:
  bool grounded_ = false;
  glm::vec3 groundNormal_{0, 1, 0};
};

}  // namespace ember
