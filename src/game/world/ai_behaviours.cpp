// The three ways of life of a forest animal, each a routine that runs until it dies.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_agent.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/world/ai.h"

using namespace ember;

namespace {

/// A rabbit forgets a hit after this many seconds and hops at its calm pace again.
constexpr float kCalmAfter = 10;
constexpr float kHopSeconds = 0.5f;
constexpr int kBiteDamage = 10;

}  // namespace

Routine Ai::RabbitBehaviour() {
  while (!isDead) {
    // After a hit at 20 s the short cooldown holds until just past 30 s. Another hit moves
    // lastHitTime and extends it.
    if (GetWorld().time.time - lastHitTime > kCalmAfter) currentCooldown = jumpCooldown;
    if (!isJumping) {
      // Stays set for the whole cooldown, not just the hop: at the calm 5 s, half a second of
      // flight and 4.5 s of rest. If no target is found, the rabbit still waits before trying
      // again.
      isJumping = true;
      JumpToRandomPoint();
      co_await Seconds(currentCooldown);
      isJumping = false;
    }
    co_await NextFrame();
  }
}

Routine Ai::JumpRoutine(glm::vec3 target) {
  Transform& t = GetTransform();
  const glm::vec3 start = t.Position();
  const glm::vec2 flat(target.x - start.x, target.z - start.z);
  // A target straight above or below gives no heading, and atan2 of two zeros would snap the
  // rabbit round to yaw 0.
  if (glm::dot(flat, flat) > 0) t.SetRotation(EulerToQuat({0, glm::degrees(std::atan2(flat.x, flat.y)), 0}));
  if (animator) animator->SetTrigger("Jump");
  const double began = GetWorld().time.time;
  for (;;) {
    const float u = std::clamp(static_cast<float>((GetWorld().time.time - began) / kHopSeconds), 0.0f, 1.0f);
    if (u >= 1) break;
    // Adds a sine arc to the straight line: at 0.25 s u is 0.5, so the rabbit is 1 m above the
    // midpoint.
    t.SetPosition(glm::mix(start, target, u) + glm::vec3(0, std::sin(std::numbers::pi_v<float> * u), 0));
    co_await NextFrame();
  }
  // The loop leaves before drawing u = 1, so this sets the exact landing point with no height left
  // over.
  t.SetPosition(target);
}

Routine Ai::ChickenBehaviour() {
  while (!isDead) {
    if (!isChickenWandering) StartRoutine(ChickenWander());
    co_await NextFrame();
  }
}

Routine Ai::ChickenWander() {
  isChickenWandering = true;
  if (auto target = RandomDestination(chickenWalkRadius)) {
    // Wandering goes on during a flight, so a walk begun then must keep the running speed.
    if (agent) agent->speed = isRunningAway ? runSpeed : normalSpeed;
    WalkTo(*target);
  }
  co_await Seconds(chickenWalkTime);
  Halt();
  SetAnimState(false, true);
  co_await Seconds(chickenIdleTime);
  isChickenWandering = false;
}

Routine Ai::ChickenRunAway() {
  isRunningAway = true;
  if (agent) agent->speed = runSpeed;
  // Three dashes of 2 to 3 s make a flight of 6 to 9 s. A dash that finds no point still uses up
  // its time.
  for (int dash = 0; dash < 3; ++dash) {
    if (auto target = RandomDestination(2 * chickenWalkRadius)) WalkTo(*target);
    co_await Seconds(GetWorld().random.Range(2.0f, 3.0f));
  }
  isRunningAway = false;
  if (agent) agent->speed = normalSpeed;
}

Routine Ai::WolfBehaviour() {
  while (!isDead) {
    // Without a player the wolf neither hunts nor wanders.
    if (player) {
      const glm::vec3 at = player->transform.Position();
      const float d = glm::distance(GetTransform().Position(), at);
      bool acting = false;
      if (!IsManualAgro || provoked_) {
        // With the default ranges a player at 1.5 m is bitten, one at 8 m is chased, and beyond 12
        // m the wolf wanders.
        if (d <= attackRange && !isAttacking) {
          StartRoutine(WolfAttack());
          acting = true;
        } else if (d <= detectionRange && !isAttacking) {
          if (agent) {
            // Cleared on each frame of the chase, because a wander begun earlier may still halt
            // the agent when its walk time ends.
            agent->isStopped = false;
            agent->stoppingDistance = attackRange;
            agent->SetDestination(at);
          }
          SetAnimState(true, false);
          if (IsManualAgro) FacePlayer();
          acting = true;
        }
      }
      if (!acting && !isWandering && !isAttacking) StartRoutine(WolfWander());
    }
    co_await NextFrame();
  }
}

Routine Ai::WolfWander() {
  isWandering = true;
  if (auto target = RandomDestination(wanderRadius)) WalkTo(*target);
  co_await Seconds(wanderDelay);
  Halt();
  SetAnimState(false, true);
  co_await Seconds(wanderDelay);
  isWandering = false;
}

Routine Ai::WolfAttack() {
  isAttacking = true;
  Halt();
  SetAnimState(false, false);
  if (animator) animator->SetTrigger("Attack");
  FacePlayer();
  if (AttackSound && SoundManager::Instance && SoundManager::Instance->FX)
    SoundManager::Instance->FX->PlayOneShot(AttackSound, 1.3f);
  co_await Seconds(0.5);
  // The distance is measured again after the half-second wind-up, so a player who has stepped out
  // of range takes no damage.
  if (player && glm::distance(GetTransform().Position(), player->transform.Position()) <= attackRange &&
      GameManager::Instance)
    GameManager::Instance->SetPlayerDamage(kBiteDamage);
  // isAttacking stays set through the rest, which holds back chasing and wandering too: by default
  // 5.5 s pass from one bite's start until the wolf acts again.
  co_await Seconds(attackCooldown);
  isAttacking = false;
}
