#pragma once
#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace ember {

/// Moves an upright capsule by collide-and-slide: climbs steps up to
/// `stepOffset` and slopes up to `slopeLimit`, slides along walls, and never
/// sticks in or falls through the ground. Not a rigid body; triggers still see it.
class CharacterMover : public Component {
 public:
  float radius = 0.35f;
  float height = 1.8f;
  glm::vec3 center{0, 0.9f, 0};
  float stepOffset = 0.35f;
  float slopeLimit = 45;   // degrees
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

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool grounded_ = false;
  glm::vec3 groundNormal_{0, 1, 0};
};

}  // namespace ember
