#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ember {
class AudioClip;
class AudioSource;
class Camera;
}  // namespace ember

/// The level gun in the player's hand (the rig's gun, AQM and Pistol). Fires
/// while the trigger is held, one ray from the centre of the view a shot.
class GunControl : public ember::Component {
 public:
  ember::Ref<ember::Object> MuzzlePos;
  ember::Ref<ember::Object> MuzzlePrefab;  // the flash, with a particle system
  std::string BloodFx;                     // template made at a hit
  float fireRate = 0.2f;                   // seconds between shots
  float range = 100;                       // m
  float shakeStrength = 0.1f;              // degrees about the gun's x axis
  float shakeDuration = 0.1f;
  float camshakeStrength = 0.2f;  // along the camera's y axis
  float camshakeDuration = 0.2f;
  ember::Ref<ember::AudioSource> ShootSound;
  std::shared_ptr<ember::AudioClip> Sound;  // the pistol's single shot
  ember::Ref<ember::Camera> mainCam;
  std::string bulletLinePrefab;  // the tracer line
  float BulletDmg = 0;
  bool Fire = false;                             // the trigger is held
  ember::Ref<ember::Object> MachineguntoRotate;  // spins (a tween animation) while firing
  bool IsPistol = false;

  void Start() override;
  void Update() override;
  void DownFire();
  void UpFire();
  void Shoot();

 private:
  ember::Routine DestroyAfter(ember::Ref<ember::Object> object, float seconds);
  float nextFireTime = 0;  // game time of the next allowed shot
  glm::vec3 camOriginalPos{0};
};
