/*
 * Turns a held trigger into timed shots. DownFire and UpFire switch the Fire flag that Update
 * polls; Update spaces the shots with nextFireTime, and Shoot carries out one: flash, ray, damage,
 * effects and shake. Start has to store the camera's local position before the first shot, since
 * the camera shake ends by going back to it. Blood and tracers are template copies that
 * DestroyAfter removes.
 */
#include "game/levelmodes/gun_control.h"

#include "engine/animation/line_renderer.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/tween_animation.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/levelmodes/ai_control.h"
#include "game/levelmodes/zombie_ai.h"

using namespace ember;

namespace {

TweenAnimation* Spinner(const Ref<Object>& part) { return part ? part->GetComponent<TweenAnimation>() : nullptr; }

}  // namespace

void GunControl::Start() {
  if (mainCam) camOriginalPos = mainCam->Owner().transform.LocalPosition();
}

void GunControl::DownFire() {
  Fire = true;
  if (!IsPistol && ShootSound) ShootSound->Play();
}

void GunControl::UpFire() {
  Fire = false;
  if (!IsPistol && ShootSound) ShootSound->Stop();
  if (TweenAnimation* spin = Spinner(MachineguntoRotate)) spin->Pause();
}

/// A held trigger fires at once, then every fireRate seconds of game time:
/// with time stopped, at most one more shot goes off.
void GunControl::Update() {
  const float now = static_cast<float>(GetWorld().time.time);
  if (!Fire || now < nextFireTime) return;
  // Counted from this frame and not from the last due time, so a slow frame brings no burst: with
  // fireRate 0.2 and a due time of 10.2, a frame at 10.25 fires once and the next shot waits until
  // 10.45.
  nextFireTime = now + fireRate;
  Shoot();
}

void GunControl::Shoot() {
  World& world = GetWorld();
  if (MuzzlePrefab && MuzzlePos)
    if (auto* flash = MuzzlePrefab->GetComponent<ParticleSystem>()) flash->Play();
  // The fallback camera only aims. The shake below is for mainCam alone, as Start stored a rest
  // position for no other camera.
  Camera* view = mainCam ? mainCam.Get() : Camera::Main(world);
  if (view) {
    const Transform& eye = view->Owner().transform;
    if (auto hit = Physics::Raycast(world, eye.Position(), eye.Forward(), range)) {
      if (IsPistol && ShootSound && Sound) ShootSound->PlayOneShot(Sound, 1.5f);
      Object& struck = hit->collider->Owner();
      bool bleeds = false;
      // A ZombieAi is hurt only if the struck object itself has the Enemy tag; an AiControl needs
      // no tag. Both are looked for up the parents, so a collider on a limb counts.
      if (struck.CompareTag("Enemy"))
        if (ZombieAi* zombie = struck.GetComponentInParent<ZombieAi>()) {
          zombie->DamageZombie(BulletDmg);
          bleeds = true;
        }
      if (AiControl* person = struck.GetComponentInParent<AiControl>()) {
        person->DmgAi(BulletDmg);
        bleeds = true;
      }
      if (bleeds && !BloodFx.empty() && world.templates.Has(BloodFx)) {
        Object& blood = world.Instantiate(BloodFx);
        blood.transform.SetPosition(hit->point);
        blood.transform.LookAt(hit->point + hit->normal);
        StartRoutine(DestroyAfter(Ref<Object>(blood), 1.2f));
      }
      if (!bulletLinePrefab.empty() && world.templates.Has(bulletLinePrefab)) {
        Object& tracer = world.Instantiate(bulletLinePrefab);
        if (auto* line = tracer.GetComponent<LineRenderer>()) {
          line->SetPosition(0, MuzzlePos ? MuzzlePos->transform.Position() : GetTransform().Position());
          line->SetPosition(1, hit->point);
        }
        StartRoutine(DestroyAfter(Ref<Object>(tracer), 0.05f));
      }
    }
  }
  if (mainCam) {
    Object& cam = mainCam->Owner();
    Tweens::Kill(cam, true);
    Ref<Object> camRef(cam);
    // Copied so that the callback uses nothing of the gun, which may be gone when the shake ends.
    const glm::vec3 rest = camOriginalPos;
    Tweens::ShakePosition(cam, camshakeDuration, glm::vec3(0, camshakeStrength, 0), 10, 90, true)
        .OnComplete([camRef, rest] {
          if (camRef) camRef->transform.SetLocalPosition(rest);
        });
  }
  Tweens::Kill(Owner(), true);
  Tweens::ShakeRotation(Owner(), shakeDuration, glm::vec3(shakeStrength, 0, 0), 10, 0, true);
  if (TweenAnimation* spin = Spinner(MachineguntoRotate)) spin->Play();
}

Routine GunControl::DestroyAfter(Ref<Object> object, float seconds) {
  co_await Seconds(seconds);
  // Tested after the wait, as something else may have destroyed the object meanwhile.
  if (object) GetWorld().Destroy(*object);
}
