/*
 * Holds what the animal kinds share: setup, movement helpers, damage and death. Start picks the
 * behaviour routine by aiType, and those routines steer through RandomDestination, WalkTo and
 * Halt. SetDamage lowers the health and calls Die once none is left; Die ends the behaviour and
 * starts the delayed loot drop and removal. Both return at once when isDead is set, so an animal
 * dies and drops its loot once.
 */
#include "game/world/ai.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/gameplay/store.h"
#include "game/world/random_points.h"

using namespace ember;

namespace {

/// Seconds from death to the loot and the removal; an ordinary wolf lies longer.
constexpr float kRemoveDelay = 1;
constexpr float kWolfRemoveDelay = 3;

// Yaw is measured from +z toward +x: (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90. Height
// plays no part.
glm::quat YawToward(const glm::vec3& direction) {
  return EulerToQuat({0, glm::degrees(std::atan2(direction.x, direction.z)), 0});
}

}  // namespace

void Ai::Start() {
  agent = GetComponent<NavAgent>();
  currentHealth = maxHealth;
  currentCooldown = jumpCooldown;
  switch (aiType) {
    case AIType::Chicken:
      StartRoutine(ChickenBehaviour());
      if (Animator* own = GetComponent<Animator>()) animator = own;
      break;
    case AIType::Wolf:
      StartRoutine(WolfBehaviour());
      if (GameManager::Instance && GameManager::Instance->pf) player = GameManager::Instance->pf->Owner();
      break;
    case AIType::Rabbit:
      StartRoutine(RabbitBehaviour());
      break;
  }
}

void Ai::SetAnimState(bool run, bool idle) {
  if (!animator) return;
  animator->SetBool("Run", run);
  animator->SetBool("Idle", idle);
}

void Ai::FacePlayer() {
  if (!player) return;
  glm::vec3 offset = player->transform.Position() - GetTransform().Position();
  offset.y = 0;
  // The squared limit means 0.1 m on the ground; closer than that the offset gives no steady
  // direction.
  if (glm::dot(offset, offset) <= 0.01f) return;
  // Turns by a share of the remaining angle, about 0.083 at 60 frames per second. The cap at 1
  // matters for frames longer than 0.2 s, which would turn past the player.
  const float t = GetWorld().time.deltaTime * 5;
  GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), YawToward(offset), std::min(t, 1.0f)));
}

std::optional<glm::vec3> Ai::RandomDestination(float radius) {
  const Navigation* nav = GetWorld().FindSystem<Navigation>();
  if (!nav) return std::nullopt;
  const glm::vec3 point = GetTransform().Position() + InsideUnitSphere(GetWorld().random) * radius;
  return nav->SamplePosition(point, radius);
}

void Ai::WalkTo(const glm::vec3& target) {
  if (agent) {
    agent->isStopped = false;
    agent->SetDestination(target);
  }
  SetAnimState(true, false);
}

void Ai::Halt() {
  if (agent) agent->isStopped = true;
}

void Ai::JumpToRandomPoint() {
  if (auto target = RandomDestination(jumpDistance)) StartRoutine(JumpRoutine(*target));
}

// Owning the axe is not enough: its object must also be active in the scene at the moment of the
// hit.
bool Ai::AxeBonus() const {
  if (Store(*this).GetInt("Axe") == 0) return false;
  const GameManager* hub = GameManager::Instance.Get();
  return hub && hub->pf && hub->pf->axe && hub->pf->axe->ActiveInHierarchy();
}

void Ai::PlayHitSound() {
  const GameManager* hub = GameManager::Instance.Get();
  if (!hub || !hub->RabitHitSound || !SoundManager::Instance || !SoundManager::Instance->FX) return;
  SoundManager::Instance->FX->PlayOneShot(hub->RabitHitSound, 1.2f);
}

void Ai::SetDamage(int dmg) {
  if (isDead) return;
  if (aiType == AIType::Wolf && IsManualAgro) provoked_ = true;
  if (AxeBonus()) dmg *= 2;
  PlayHitSound();
  if (BloodFx) BloodFx->Restart();
  currentHealth -= dmg;
  lastHitTime = static_cast<float>(GetWorld().time.time);
  if (healthBarFill)
    healthBarFill->fillAmount =
        std::clamp(static_cast<float>(currentHealth) / static_cast<float>(maxHealth), 0.0f, 1.0f);
  if (animator && currentHealth > 0) animator->SetTrigger("Hit");  // the flinch; the killing hit falls instead
  // A hit during a flight does not start a second one. A killing hit may start one here, but Die
  // stops it below.
  if (aiType == AIType::Chicken && !isRunningAway) StartRoutine(ChickenRunAway());
  // Shortens the next wait; one already running keeps the length it began with.
  if (aiType == AIType::Rabbit) currentCooldown = agitatedCooldown;
  if (currentHealth <= 0) Die();
}

void Ai::Die() {
  if (isDead) return;
  isDead = true;
  // Must come before the removal routine is started, which it would otherwise stop too, leaving
  // the body in place.
  StopAllRoutines();
  if (agent) {
    agent->isStopped = true;
    agent->ResetPath();
  }
  if (Collider* own = GetComponent<Collider>()) own->SetEnabled(false);
  if (animator) animator->SetTrigger("Death");
  StartRoutine(DisableAfterDelay(aiType == AIType::Wolf && !IsManualAgro ? kWolfRemoveDelay : kRemoveDelay));
}

// The position is read after the wait, so loot appears half a metre above where the body then
// lies. A template listed twice drops twice.
Routine Ai::DisableAfterDelay(float delay) {
  co_await Seconds(delay);
  World& world = GetWorld();
  const glm::vec3 at = GetTransform().Position() + glm::vec3(0, 0.5f, 0);
  for (const std::string& loot : ObjToSpawn) {
    if (loot.empty()) continue;
    world.Instantiate(loot).transform.SetPosition(at);
  }
  world.Destroy(Owner());
}
