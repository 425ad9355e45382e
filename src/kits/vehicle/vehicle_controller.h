#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/layers.h"
#include "engine/core/ref.h"
#include "engine/physics/raycast_vehicle.h"
#include "kits/vehicle/gearbox.h"

namespace ember {
class AudioSource;
class Rigidbody;
}  // namespace ember

namespace ember::kits {

/// One wheel of a car: its spring and tyre, its role, and the model that turns.
struct CarWheel {
  WheelSetup setup;
  Ref<Object> visual;  // a child of the car, centred on the hub, axle along x
  bool steers = false;
  bool driven = false;
  bool handbrake = false;  // the rear pair
};

/// Drives a car: the object carries a Rigidbody and one solid collider for
/// the body, and wheels on springs below it. The driver's pedals and wheel
/// come in as inputs; an automatic gearbox turns the engine's torque into the
/// push of the driven wheels. The car cannot be left stuck on its roof.
class VehicleController : public Component {
 public:
  std::vector<CarWheel> wheels;

  float maxEngineTorque = 260;    // Nm at the crank; 0 leaves the car without power
  float maxSpeed = 95;            // km/h forward
  float maxReverseSpeed = 22;     // km/h
  float maxSteerAngle = 34;       // degrees of the front wheels at walking pace
  float highSpeedSteerAngle = 9;  // degrees at the top speed: no twitch on the straight
  float steerSpeed = 3.5f;        // shares of full lock a second as the wheel is turned
  float steerReturnSpeed = 5;     // and as it comes back to the centre
  float brakeForce = 4200;        // newtons a front wheel at full brake
  float rearBrakeShare = 0.4f;    // of that at the rear: the front locks first, so a braking car runs straight
  float handbrakeForce = 5000;    // newtons on each rear wheel
  float handbrakeGrip = 0.75f;    // rear grip while the handbrake holds: the tail steps out
  float airDrag = 0.42f;          // newtons per (m/s)²
  float rollingDrag = 110;        // newtons a wheel while coasting
  Gearbox gearbox;

  /// Driver inputs. Throttle runs -1..1: forward is the gas, back is the brake
  /// and, once the car is stopped, reverse. Steer is -1 (left) to 1 (right).
  float throttleInput = 0;
  float steerInput = 0;
  float handbrakeInput = 0;  // 0..1
  /// An outside brake, 0..1, held over whatever the driver does (a scripted stop).
  float brakeInput = 0;

  // Sound: the engine's loop follows the revs; crashes play on `crashAudio`.
  Ref<AudioSource> engineAudio;
  Ref<AudioSource> crashAudio;
  std::shared_ptr<AudioClip> startClip;
  std::vector<std::shared_ptr<AudioClip>> crashClips;
  float idlePitch = 0.55f, topPitch = 1.9f;

  /// A contact at this relative speed (m/s) or more, against these layers,
  /// is a crash: the car's own sound plays, then `onCrash` for the game's own.
  bool collisionAudio = true;
  float crashSpeed = 5;
  uint32_t damageLayers = Layers::All & ~(1u << Layers::Ground);
  Event<const Collision&> onCrash;
  /// True while the game's own crash sound runs; the game sets and clears it.
  bool onePlay = false;

  /// Seconds on its side or roof, nearly still, before the car rights itself.
  float rightingDelay = 2.5f;

  void StartEngine();
  void KillEngine();
  bool EngineRunning() const { return running_; }

  Rigidbody& Body() const;
  /// km/h along the car's heading; negative in reverse.
  float SpeedKmh() const;
  float Rpm() const { return gearbox.Rpm(); }
  /// 1.. forward, -1 reverse, 0 neutral.
  int Gear() const { return gearbox.Gear(); }
  WheelState WheelStateOf(size_t wheel) const;
  int WheelsOnGround() const { return vehicle_ ? vehicle_->WheelsOnGround() : 0; }
  /// Seconds it has been upside down or on its side, nearly still.
  float StuckTime() const { return stuck_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Steer(float dt, float speedKmh);
  void Drive(float speed);
  void RightIfStuck(float dt);
  void PoseWheels();
  void SoundEngine();

  std::optional<RaycastVehicle> vehicle_;
  bool running_ = false;
  float steer_ = 0;            // the wheel's position, -1..1
  glm::vec3 lastVelocity_{0};  // before the last physics step: contacts come after the solver has stopped the car
  float stuck_ = 0;
};

}  // namespace ember::kits
