#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ember {
class Animator;
class AudioClip;
class Image;
class NavAgent;
class ParticleSystem;
}  // namespace ember

/// The kinds of forest animal.
enum class AIType { Rabbit = 0, Wolf = 1, Chicken = 2 };

/// A forest animal: the rabbit hops about, the chicken wanders and flees when
/// hit, the wolf wanders, chases the player and bites. All of them take the
/// weapons' damage, show it on their bar, die, drop their loot and vanish.
class Ai : public ember::Component {
 public:
  AIType aiType = AIType::Rabbit;
  ember::Ref<ember::NavAgent> agent;  // taken from the own object at start
  ember::Ref<ember::Animator> animator;
  ember::Ref<ember::Object> player;     // the player rig, found at start by a wolf
  std::vector<std::string> ObjToSpawn;  // loot templates, made at death
  bool IsManualAgro = false;            // a wolf that ignores the player until hit

  // Chicken.
  float chickenWalkRadius = 5;  // metres; twice this when fleeing
  float chickenIdleTime = 2;    // seconds
  float chickenWalkTime = 3;    // seconds
  float normalSpeed = 1.5f;     // m/s
  float runSpeed = 3;           // m/s
  bool isRunningAway = false;
  bool isChickenWandering = false;

  // Rabbit.
  float jumpDistance = 3;      // metres
  float jumpCooldown = 5;      // seconds between hops when calm
  float agitatedCooldown = 2;  // seconds between hops after a hit
  float currentCooldown = 5;
  bool isJumping = false;

  // Wolf.
  float detectionRange = 12;  // metres
  float attackRange = 2;      // metres; the stopping distance of a chase
  float wanderRadius = 6;     // metres
  float wanderDelay = 3;      // seconds of a walk and of the pause after it
  float attackCooldown = 5;   // seconds of rest after a bite
  bool isAttacking = false;
  bool isWandering = false;

  // Every kind.
  int maxHealth = 100;
  int currentHealth = 100;
  ember::Ref<ember::Image> healthBarFill;         // may be empty
  ember::Ref<ember::ParticleSystem> BloodFx;      // bursts on each hit; may be empty
  std::shared_ptr<ember::AudioClip> AttackSound;  // the bite; may be empty
  bool isDead = false;
  float lastHitTime = 0;  // seconds of game time

  void Start() override;

  /// A hit of the weapons or the traps.
  virtual void SetDamage(int dmg);
  void Die();
  /// The animator's "Run" and "Idle" together.
  void SetAnimState(bool run, bool idle);
  /// One step of turning toward the player.
  void FacePlayer();
  void JumpToRandomPoint();
  bool Provoked() const { return provoked_; }

  ember::Routine RabbitBehaviour();
  ember::Routine JumpRoutine(glm::vec3 target);
  ember::Routine ChickenBehaviour();
  ember::Routine ChickenWander();
  ember::Routine ChickenRunAway();
  ember::Routine WolfBehaviour();
  ember::Routine WolfAttack();
  ember::Routine WolfWander();
  ember::Routine DisableAfterDelay(float delay);

 private:
  /// The nearest mesh point to a random point within `radius` of the animal.
  std::optional<glm::vec3> RandomDestination(float radius);
  /// Agent on and walking to `target`, legs running.
  void WalkTo(const glm::vec3& target);
  void Halt();
  bool AxeBonus() const;
  void PlayHitSound();

  bool provoked_ = false;  // a manual-aggression wolf was hit: it stays so
};
