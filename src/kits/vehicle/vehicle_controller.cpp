#include "kits/vehicle/vehicle_controller.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace ember::kits {
namespace {

constexpr float kKmh = 3.6f;
constexpr float kStillSpeed = 1.5f;  // m/s: slow enough to count as stuck, or parked

float MoveToward(float value, float target, float step) {
  return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

Rigidbody& VehicleController::Body() const {
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body) throw EmptyRefError(Path() + ": a car needs a Rigidbody");
  return *body;
}

void VehicleController::Awake() {
  // Where each wheel sits at rest is where the scene put its model.
  for (CarWheel& w : wheels)
    if (w.visual && w.setup.center == glm::vec3(0)) w.setup.center = w.visual->transform.LocalPosition();
}

void VehicleController::OnEnable() {
  std::vector<WheelSetup> setups;
  for (const CarWheel& w : wheels) setups.push_back(w.setup);
  vehicle_.emplace(Body(), setups);
  stuck_ = 0;
  if (engineAudio && running_) engineAudio->Play();
}

void VehicleController::OnDisable() { vehicle_.reset(); }

void VehicleController::StartEngine() {
  if (running_) return;
  running_ = true;
  if (engineAudio) {
    engineAudio->loop = true;
    engineAudio->Play();
    if (startClip) engineAudio->PlayOneShot(startClip, 0.8f);
  }
}

void VehicleController::KillEngine() {
  running_ = false;
  if (engineAudio) engineAudio->Stop();
}

float VehicleController::SpeedKmh() const { return vehicle_ ? vehicle_->ForwardSpeed() * kKmh : 0; }

WheelState VehicleController::WheelStateOf(size_t wheel) const {
  return vehicle_ ? vehicle_->Wheel(wheel) : WheelState{};
}

void VehicleController::FixedUpdate() {
  if (!vehicle_) return;
  const float dt = GetWorld().time.fixedDeltaTime;
  const float speed = vehicle_->ForwardSpeed();
  lastVelocity_ = Body().Velocity();
  Steer(dt, speed * kKmh);
  Drive(speed);
  RightIfStuck(dt);
}

void VehicleController::Steer(float dt, float speedKmh) {
  const float target = std::clamp(steerInput, -1.0f, 1.0f);
  const bool centring = std::abs(target) < std::abs(steer_) && target * steer_ >= 0;
  steer_ = MoveToward(steer_, target, (centring ? steerReturnSpeed : steerSpeed) * dt);
  // Less lock as the speed rises, so a full press at speed is a lane change, not a spin.
  const float t = std::clamp(std::abs(speedKmh) / std::max(maxSpeed, 1.0f), 0.0f, 1.0f);
  const float angle = glm::radians(glm::mix(maxSteerAngle, highSpeedSteerAngle, t)) * steer_;
  for (size_t i = 0; i < wheels.size(); ++i) vehicle_->SetSteering(i, wheels[i].steers ? angle : 0);
}

void VehicleController::Drive(float speed) {
  const float pedal = std::clamp(throttleInput, -1.0f, 1.0f);
  // The pedal that points against the way the car rolls is a brake.
  const bool braking = (pedal > 0 && speed < -0.5f) || (pedal < 0 && speed > 0.5f);
  const int direction = braking || pedal == 0 ? 0 : (pedal > 0 ? 1 : -1);
  float radius = 0.35f, driven = 0;
  for (const CarWheel& w : wheels)
    if (w.driven) radius = w.setup.radius, driven += 1;
  gearbox.Update(GetWorld().time.fixedDeltaTime, speed, radius, direction, running_ ? std::abs(pedal) : 0);

  float push = 0;
  if (running_ && direction != 0 && driven > 0) {
    const float limit = (direction > 0 ? maxSpeed : maxReverseSpeed) / kKmh;
    // The push fades over the last few km/h below the limit and stops at it.
    const float headroom = std::clamp((limit - std::abs(speed)) / (3 / kKmh), 0.0f, 1.0f);
    push = gearbox.DriveForce(maxEngineTorque, std::abs(pedal), radius) * headroom / driven;
  }
  float brake = std::max(std::clamp(brakeInput, 0.0f, 1.0f), braking ? std::abs(pedal) : 0.0f) * brakeForce;
  // A car with its engine off, or with nobody on the pedals, holds still once it has stopped.
  const bool parked = std::abs(speed) < 0.4f && (pedal == 0 || !running_);
  if (parked) brake = std::max(brake, brakeForce * 0.5f);
  if (pedal == 0 || !running_) brake = std::max(brake, rollingDrag);

  for (size_t i = 0; i < wheels.size(); ++i) {
    const CarWheel& w = wheels[i];
    float wheelBrake = w.setup.front ? brake : std::max(brake * rearBrakeShare, std::min(brake, rollingDrag));
    float grip = w.setup.grip;
    if (w.handbrake && handbrakeInput > 0) {
      wheelBrake = std::max(wheelBrake, handbrakeForce * std::clamp(handbrakeInput, 0.0f, 1.0f));
      grip *= glm::mix(1.0f, handbrakeGrip, std::clamp(handbrakeInput, 0.0f, 1.0f));
    }
    // A driven wheel under power does not brake: Bullet would let the push win anyway.
    const bool pushing = w.driven && push != 0 && wheelBrake <= rollingDrag;
    vehicle_->SetDriveForce(i, pushing ? push : 0);
    vehicle_->SetBrakeForce(i, pushing ? 0 : wheelBrake);
    vehicle_->SetGrip(i, grip);
  }

  Rigidbody& body = Body();
  const glm::vec3 velocity = body.Velocity();
  body.AddForce(-velocity * glm::length(velocity) * airDrag);
}

void VehicleController::RightIfStuck(float dt) {
  Rigidbody& body = Body();
  const Transform& t = GetTransform();
  const bool tipped = t.Up().y < 0.35f;
  stuck_ = tipped && glm::length(body.Velocity()) < kStillSpeed ? stuck_ + dt : 0;
  if (stuck_ < rightingDelay) return;
  stuck_ = 0;
  // Back on its wheels where it lay, facing the way it faced, dropped from a little above.
  glm::vec3 heading = t.Forward();
  heading.y = 0;
  if (glm::length(heading) < 0.1f) heading = glm::vec3(t.Up().x, 0, t.Up().z);
  if (glm::length(heading) < 0.1f) heading = {0, 0, 1};
  heading = glm::normalize(heading);
  const float yaw = std::atan2(heading.x, heading.z);
  GetTransform().SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
  body.MovePosition(t.Position() + glm::vec3(0, 1.2f, 0));
  body.SetVelocity(glm::vec3(0));
  body.SetAngularVelocity(glm::vec3(0));
}

void VehicleController::LateUpdate() {
  PoseWheels();
  SoundEngine();
}

void VehicleController::PoseWheels() {
  if (!vehicle_) return;
  for (size_t i = 0; i < wheels.size(); ++i) {
    const CarWheel& w = wheels[i];
    if (!w.visual) continue;
    const WheelState s = vehicle_->Wheel(i);
    const float length = s.grounded ? s.springLength : w.setup.restLength;
    w.visual->transform.SetLocalPosition(w.setup.center + glm::vec3(0, w.setup.restLength - length, 0));
    w.visual->transform.SetLocalRotation(glm::angleAxis(s.steering, glm::vec3(0, 1, 0)) *
                                         glm::angleAxis(s.spin, glm::vec3(1, 0, 0)));
  }
}

void VehicleController::SoundEngine() {
  if (!engineAudio || !running_) return;
  const float revs = std::clamp((gearbox.Rpm() - gearbox.idleRpm) / (gearbox.redlineRpm - gearbox.idleRpm), 0.0f, 1.0f);
  engineAudio->pitch = glm::mix(idlePitch, topPitch, revs);
  engineAudio->volume = 0.45f + 0.4f * std::abs(std::clamp(throttleInput, -1.0f, 1.0f));
}

void VehicleController::OnCollisionEnter(const Collision& collision) {
  if (!collisionAudio || !collision.collider) return;
  // The contact reports speeds after the impact; the car's own speed before it is what hit.
  const glm::vec3 impact = collision.relativeVelocity + Body().Velocity() - lastVelocity_;
  const float speed = std::max(glm::length(collision.relativeVelocity), glm::length(impact));
  if (speed < crashSpeed) return;
  if ((damageLayers & (1u << (collision.collider->Owner().layer & 31))) == 0) return;
  if (crashAudio && !crashClips.empty()) {
    const auto& clip = crashClips[static_cast<size_t>(GetWorld().random.Range(0, static_cast<int>(crashClips.size())))];
    crashAudio->PlayOneShot(clip, std::clamp(speed / 14, 0.35f, 1.0f));
  }
  onCrash.Invoke(collision);
}

}  // namespace ember::kits
