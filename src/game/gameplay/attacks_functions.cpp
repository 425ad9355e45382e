/*
 * Fires a gun's shots as rays with a flying trail, and switches melee colliders, the lamp and the
 * trap's animation. Shoot checks the ammunition and the AK47's cooldown, then calls ShootFromPoint
 * once, or twice for a shotgun. Each of those calls spends a bullet, casts from the camera, passes
 * a hit to the EnemyDmg on this same object and starts AnimateTrail as a routine. Ammunition is
 * held by GameManager, and sounds go out through SoundManager's FX.
 */
#include "game/gameplay/attacks_functions.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/enemy_dmg.h"
#include "game/gameplay/game_manager.h"

using namespace ember;

namespace {

void PlayFx(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  SoundManager* sound = SoundManager::Instance.Get();
  if (clip && sound && sound->FX) sound->FX->PlayOneShot(clip, volumeScale);
}

}  // namespace

void AttacksFunctions::OnEnable() {
  // A melee weapon starts with its colliders off each time it is enabled, so a swing cut short
  // earlier cannot leave them live.
  if (!IsShooting) DisableCollider();
}

void AttacksFunctions::EnableCollider() {
  for (const Ref<Collider>& c : CollidersToEnable)
    if (c) c->SetEnabled(true);
}

void AttacksFunctions::DisableCollider() {
  for (const Ref<Collider>& c : CollidersToEnable)
    if (c) c->SetEnabled(false);
}

void AttacksFunctions::ToggleLight() {
  if (LIGHT) LIGHT->SetActive(!LIGHT->ActiveSelf());
}

void AttacksFunctions::Shoot() {
  if (!firePoint || !mainCam) return;
  GameManager& hub = *GameManager::Instance;
  // The gun in hand decides, not the HUD's count (which may show another gun).
  if (hub.AmmoInHand() <= 0) {
    hub.ShowTempObjective("Craft Bullets From CraftingTable", 5);
    PlayFx(EmptyPistol, 1);
    return;
  }
  if (CurrentGun == GunType::AK47) {
    const float now = static_cast<float>(GetWorld().time.time);
    // With the default rate, a shot at 10.0 s sets the next to 10.1 s, and a call at 10.05 s
    // returns without spending a bullet.
    if (now < nextAkShotTime) return;
    nextAkShotTime = now + akFireRate;
  }
  if (CurrentGun == GunType::Shotgun) {
    // Both rays follow the camera's line, so one target can be dealt 60 twice, against a single
    // 100 from the other guns.
    ShootFromPoint(firePoint, 60);
    ShootFromPoint(shotgunFirePoint2, 60);
  } else {
    ShootFromPoint(firePoint, 100);
  }
}

void AttacksFunctions::ShootFromPoint(Ref<Object> shootPoint, int damage) {
  if (!shootPoint) return;
  GameManager& hub = *GameManager::Instance;
  // A blast's second ray needs a bullet of its own; the count never goes below 0.
  if (hub.AmmoInHand() <= 0) return;
  hub.DecreaseBullet(hub.CurrentGunInHand);
  GetWorld().Get<Prefs>().Save();

  // The line of sight through the centre of the screen is the camera's forward axis.
  const Transform& eye = mainCam->GetTransform();
  const glm::vec3 direction = eye.Forward();
  const glm::vec3 start = shootPoint->transform.Position();
  glm::vec3 end = start + direction * shootDistance;
  // The ray starts at the eye, so the aim matches the screen centre; shootPoint supplies just the
  // trail's start.
  if (auto hit = Physics::Raycast(GetWorld(), eye.Position(), direction, shootDistance)) {
    end = hit->point;
    if (EnemyDmg* dealer = GetComponent<EnemyDmg>()) dealer->DamageObj(hit->collider->Owner(), damage);
  }
  PlayFx(ShootSound, 1.2f);
  if (!trailPrefab.empty()) {
    Object& trail = GetWorld().Instantiate(trailPrefab);
    trail.transform.SetPosition(start);
    trail.SetActive(true);
    StartRoutine(AnimateTrail(trail, start, end));
  }
  if (Muzzle) Muzzle->Restart();
}

Routine AttacksFunctions::AnimateTrail(Ref<Object> trail, glm::vec3 start, glm::vec3 end) {
  glm::vec3 at = start;
  while (trail && glm::distance(at, end) > 0) {
    const float step = trailSpeed * GetWorld().time.deltaTime;
    const glm::vec3 left = end - at;
    // Clamping to the end point lets the loop finish: at speed 100 and a 0.02 s frame the step is
    // 2, so with 1.5 left the trail lands exactly on it instead of overshooting.
    at = glm::length(left) <= step ? end : at + glm::normalize(left) * step;
    trail->transform.SetPosition(at);
    co_await NextFrame();
  }
  if (!trail) co_return;
  trail->transform.SetPosition(end);
  const TrailRenderer* ribbon = trail->GetComponent<TrailRenderer>();
  co_await Seconds(ribbon ? ribbon->time : 0);
  if (trail) GetWorld().Destroy(*trail);
}

void AttacksFunctions::OnTriggerEnter(Collider& other) {
  if (!IsTrap || !other.Owner().CompareTag("Enemy")) return;
  if (Animator* snap = GetComponent<Animator>()) snap->SetTrigger("Trap");
}
