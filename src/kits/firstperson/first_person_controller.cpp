/*
 * Turns look and move input into a yawing body, a pitching head and a velocity for the mover.
 * Update turns first, then walks, so the step follows this frame's heading. Freezing drops the
 * input, while smoothing, gravity and the mover go on.
 */
#include "kits/firstperson/first_person_controller.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/character_mover.h"
#include "kits/firstperson/touch_controls.h"

namespace ember::kits {

void FirstPersonController::Start() {
  mover_ = GetComponent<CharacterMover>();
  const glm::vec3 euler = GetTransform().EulerAngles();
  yaw_ = targetYaw_ = euler.y;
  if (head) {
    float p = head->transform.LocalEulerAngles().x;
    // An angle read as 350 becomes -10, so pitch limits on both sides of zero work.
    pitch_ = targetPitch_ = p > 180 ? p - 360 : p;
  }
}

bool FirstPersonController::Grounded() const { return mover_ && mover_->IsGrounded(); }

void FirstPersonController::Update() {
  const float dt = GetWorld().time.deltaTime;
  if (dt <= 0) return;
  Turn(dt);
  Walk(dt);
}

void FirstPersonController::Turn(float dt) {
  if (!frozen_ && controls) {
    const glm::vec2 look = controls->Look();
    targetYaw_ += look.x;
    targetPitch_ = glm::clamp(targetPitch_ + look.y, minPitch, maxPitch);
  }
  if (smoothLook && lookSmoothTime > 0) {
    // The share covered depends on elapsed time, not on frame count: after lookSmoothTime seconds
    // about 63 percent of the gap is closed.
    const float k = 1 - std::exp(-dt / lookSmoothTime);
    yaw_ += (targetYaw_ - yaw_) * k;
    pitch_ += (targetPitch_ - pitch_) * k;
  } else {
    yaw_ = targetYaw_;
    pitch_ = targetPitch_;
  }
  GetTransform().SetLocalEulerAngles({0, yaw_, 0});
  if (head) head->transform.SetLocalEulerAngles({pitch_, 0, 0});
}

void FirstPersonController::Walk(float dt) {
  if (!mover_) return;
  glm::vec2 input = frozen_ || !controls ? glm::vec2(0) : controls->Move();
  const bool run = controls && controls->RunHeld();
  const float speed = run ? runSpeed : walkSpeed;
  const float yawRadians = glm::radians(yaw_);
  const glm::vec3 forward(std::sin(yawRadians), 0, std::cos(yawRadians));
  const glm::vec3 right(forward.z, 0, -forward.x);
  const glm::vec3 wish = (forward * input.y + right * input.x) * speed;
  velocity_.x = wish.x;
  velocity_.z = wish.z;

  const bool grounded = mover_->IsGrounded();
  const bool jump = !frozen_ && (jumpRequested_ || (controls && controls->JumpPressed()));
  // Dropped even in the air, so an early request does not fire on landing.
  jumpRequested_ = false;
  if (grounded && velocity_.y <= 0) velocity_.y = -1.0f;  // keeps contact on the way down a slope
  // The speed that rises jumpHeight against gravity: 1 m at 9.81 needs about 4.43 m/s.
  if (grounded && jump) velocity_.y = std::sqrt(2 * gravity * jumpHeight);
  velocity_.y -= gravity * dt;

  const CharacterMover::Result result = mover_->Move(velocity_ * dt);
  if (result.hitAbove && velocity_.y > 0) velocity_.y = 0;
  // Counts the distance the mover reports, not the distance wished for, and only on the ground.
  if (result.grounded) walked_ += glm::length(glm::vec2(result.moved.x, result.moved.z));
}

void FirstPersonController::LookAtPosition(const glm::vec3& point) {
  const glm::vec3 from = head ? head->transform.Position() : GetTransform().Position();
  const glm::vec3 d = point - from;
  // A point on the eye itself gives no direction, so the view stays.
  if (glm::dot(d, d) < 1e-8f) return;
  // Current and target angles are set together, or smoothing would pull the view back.
  yaw_ = targetYaw_ = glm::degrees(std::atan2(d.x, d.z));
  const float flat = glm::length(glm::vec2(d.x, d.z));
  // Positive pitch looks down, so a point 45 degrees above gives -45 before the limits.
  pitch_ = targetPitch_ = glm::clamp(-glm::degrees(std::atan2(d.y, flat)), minPitch, maxPitch);
  GetTransform().SetLocalEulerAngles({0, yaw_, 0});
  if (head) head->transform.SetLocalEulerAngles({pitch_, 0, 0});
}

glm::vec3 FirstPersonController::FocalPoint(float distance) const {
  const Transform& eye = head ? head->transform : Owner().transform;
  return eye.Position() + eye.Forward() * distance;
}

}  // namespace ember::kits
