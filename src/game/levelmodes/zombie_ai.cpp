/*
 * Moves a zombie over the ground toward its target and takes it from first hit to removal. Start
 * fills the health and sets the walking pace, and Update then does nothing until there is a target
 * and CanWalk is set. DamageZombie ends the walk for good: it sets dead_, stops Update through
 * CanWalk and leaves DestroyLater to remove the object.
 */
#include "game/levelmodes/zombie_ai.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/level_handler.h"

using namespace ember;

void ZombieAi::Start() {
  anim = GetComponent<Animator>();
  currentSpeed = walkSpeed;
  if (anim) {
    anim->SetBool("Walk", true);
    anim->SetBool("Run", false);
  }
  CurrentHealth = totalHealth;
  if (HealthFiller) HealthFiller->fillAmount = 1;
}

/// Walks over the ground toward its target. Without ground under it within
/// the probe it stands, still in its walk.
void ZombieAi::Update() {
  if (!Target || !CanWalk) return;
  Transform& self = GetTransform();
  const glm::vec3 to = Target->transform.Position() - self.Position();
  if (glm::length(to) <= stopDistance) {
    if (anim) {
      anim->SetBool("Walk", false);
      anim->SetBool("Run", false);
    }
    return;
  }
  glm::vec3 direction = glm::normalize(to);
  // The ray starts 0.5 above the position, so with raycastDistance 2 it finds ground down to 1.5
  // below it.
  const glm::vec3 probe = self.Position() + glm::vec3(0, 0.5f, 0);
  if (auto ground = Physics::Raycast(GetWorld(), probe, {0, -1, 0}, raycastDistance)) {
    // Taking out the part along the normal keeps the step on the slope. On flat ground (0.6, -0.8,
    // 0) becomes (0.6, 0, 0), then (1, 0, 0), so a height difference does not slow the walk.
    direction -= ground->normal * glm::dot(direction, ground->normal);
    const float length = glm::length(direction);
    direction = length < 0.00001f ? glm::vec3(0) : direction / length;
    const float dt = GetWorld().time.deltaTime;
    self.SetPosition(self.Position() + direction * currentSpeed * dt);
    if (direction.x != 0 || direction.z != 0) {
      const glm::quat look = EulerToQuat({0, glm::degrees(std::atan2(direction.x, direction.z)), 0});
      // The cap stops the turn from overshooting on frames longer than 0.2 s; at 0.02 s it covers
      // a tenth of the remaining angle.
      self.SetRotation(glm::slerp(self.Rotation(), look, std::min(1.0f, dt * 5)));
    }
  }
  if (anim) {
    anim->SetBool("Walk", !isRunning);
    anim->SetBool("Run", isRunning);
  }
}

void ZombieAi::OnTriggerEnter(Collider& other) {
  if (!other.Owner().CompareTag("Player") || dead_) return;
  GameManager* hub = GameManager::Instance.Get();
  if (hub && hub->CLevel && hub->CLevel->LevelNo == 5) hub->CLevel->HitCounter();
}

/// Death turns the collider off, so a zombie dies, and pays, once.
void ZombieAi::DamageZombie(float Dmg) {
  if (dead_) return;
  CurrentHealth -= Dmg;
  if (HealthFiller) HealthFiller->fillAmount = CurrentHealth / totalHealth;
  if (CurrentHealth > 0) return;
  dead_ = true;
  for (Collider* collider : Owner().GetComponents<Collider>()) collider->SetEnabled(false);
  if (anim) {
    anim->SetBool("Dead", true);
    anim->SetBool("Walk", false);
    anim->SetBool("Run", false);
  }
  StartRoutine(DestroyLater());
  // Without this, Update would set "Walk" or "Run" again during the three seconds before removal.
  CanWalk = false;
  GameManager* hub = GameManager::Instance.Get();
  if (hub) hub->IncreaseCoin();
  if (SoundManager::Instance) SoundManager::Instance->PlyaZombieDead();
  if (hub && hub->CLevel && (hub->CLevel->LevelNo == 1 || hub->CLevel->LevelNo == 5)) hub->CLevel->KillCount();
}

Routine ZombieAi::DestroyLater() {
  co_await Seconds(3);
  GetWorld().Destroy(Owner());
}
