#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ember {
class AudioClip;
class Camera;
class Collider;
class ParticleSystem;
}  // namespace ember

/// On each weapon, torch and trap model: the melee weapon's hit colliders,
/// a gun's hit-scan shots with their trail and muzzle flash, the torch's lamp,
/// and the trap's snap.
class AttacksFunctions : public ember::Component {
 public:
  enum class GunType { Pistol = 0, Shotgun = 1, AK47 = 2 };

  std::vector<ember::Ref<ember::Collider>> CollidersToEnable;  // a melee weapon's hit colliders
  bool IsShooting = false;                                     // a gun: its colliders are left alone
  bool IsTrap = false;
  GunType CurrentGun = GunType::Pistol;
  ember::Ref<ember::Object> firePoint, shotgunFirePoint2;  // where the trails start
  float shootDistance = 100;                               // metres
  std::string trailPrefab;                                 // template of the shot's trail; none when empty
  float trailSpeed = 100;                                  // metres per second of a trail's flight
  ember::Ref<ember::ParticleSystem> Muzzle;
  std::shared_ptr<ember::AudioClip> ShootSound, EmptyPistol;
  ember::Ref<ember::Camera> mainCam;
  ember::Ref<ember::Object> LIGHT;  // the torch's lamp
  float akFireRate = 0.1f;          // seconds between AK47 rays
  float nextAkShotTime = 0;         // game time of the next allowed AK47 ray

  /// One press of the trigger: one ray, two for a shotgun, none while the AK47 cools.
  void Shoot();
  /// One ray along the line of sight through the centre of the screen.
  void ShootFromPoint(ember::Ref<ember::Object> shootPoint, int damage);
  /// Flies a trail copy to `end`, lets it fade, then removes it.
  ember::Routine AnimateTrail(ember::Ref<ember::Object> trail, glm::vec3 start, glm::vec3 end);
  /// Bound to the swing (or snap) animation's events.
  void EnableCollider();
  void DisableCollider();
  void ToggleLight();

  void OnEnable() override;
  void OnTriggerEnter(ember::Collider& other) override;
};
