#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ember {
class CharacterMover;
}

namespace ember::kits {

class TouchControls;

/// Walks, jumps and looks. The object carries a CharacterMover; `head` is the
/// child that pitches (the camera sits on it) while this object yaws.
class FirstPersonController : public Component {
 public:
  Ref<Object> head;
  Ref<TouchControls> controls;
  float walkSpeed = 3.2f;               // m/s
  float runSpeed = 5.5f;                // m/s
  float jumpHeight = 1.0f;              // m
  float gravity = 20;                   // m/s², downwards
  float minPitch = -80, maxPitch = 80;  // degrees, negative looks up
  /// Smoothing softens the look: the view catches up over about this many seconds.
  bool smoothLook = false;
  float lookSmoothTime = 0.08f;

  void Start() override;
  void Update() override;

  /// Turns the view toward a world point at once (also while frozen).
  void LookAtPosition(const glm::vec3& point);
  /// The point the view rests on, `distance` metres ahead of the eyes.
  glm::vec3 FocalPoint(float distance = 10) const;
  /// Stops walking and looking (cut-scenes, panels); gravity still holds.
  void SetFrozen(bool frozen) { frozen_ = frozen; }
  bool Frozen() const { return frozen_; }
  void SetLookSmoothing(bool on) { smoothLook = on; }
  /// Jumps if standing on the ground; for a HUD button.
  void Jump() { jumpRequested_ = true; }

  float Yaw() const { return yaw_; }
  float Pitch() const { return pitch_; }
  glm::vec3 Velocity() const { return velocity_; }
  bool Grounded() const;
  /// Metres walked on the ground so far; footstep sounds count it.
  float DistanceWalked() const { return walked_; }

 private:
  void Turn(float dt);
  void Walk(float dt);

  CharacterMover* mover_ = nullptr;
  float yaw_ = 0, pitch_ = 0;
  float targetYaw_ = 0, targetPitch_ = 0;
  glm::vec3 velocity_{0};
  bool frozen_ = false;
  bool jumpRequested_ = false;
  float walked_ = 0;
};

}  // namespace ember::kits
