#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ember {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace ember

/// A night monster. It walks at the player once it notices them, runs when
/// close and bites within reach, straight across the ground (no navigation
/// mesh) and held to it by a downward ray. It cannot be hurt: the camp sends a
/// deer monster back, the torch's light stuns any monster and makes it flee
/// and vanish, and the spawner removes the rest at daybreak.
class HorrorAI : public ember::Component {
 public:
  enum class AIType { Deer = 0, Wolf = 1 };
  AIType aiType = AIType::Deer;
  ember::Ref<ember::Object> player;      // the rig's body, found when enabled
  ember::Ref<ember::Animator> animator;  // bools "Idle", "Walk", "Run", "Attack"; "Flee" while returning
  float walkSpeed = 2;                   // m/s
  float runSpeed = 4;                    // m/s, chasing and fleeing
  float attackRange = 2;                 // metres of a bite
  float detectionRange = 0;              // metres; runs within half of it
  float groundCheckDistance = 1.5f;      // metres the ground ray reaches below the feet
  float attackCooldown = 2;              // seconds of rest after a bite
  bool isReturning = false;
  bool isOnCooldown = false;  // a bite runs: wind-up and rest
  int DmgPerHit = 10;
  std::shared_ptr<ember::AudioClip> StartSound, AttackSound;
  ember::Ref<ember::AudioSource> ad;  // its own voice; the clip is the approach sound
  bool CanMove = true;                // clear while frozen by the camp or stunned by light
  uint32_t groundMask = 0;            // layers the ground ray passes through
  ember::RoutineId retreatRoutine;

  HorrorAI();
  ~HorrorAI() override;
  /// The monster a part belongs to: the nearest one on it or above it.
  static HorrorAI* Of(const ember::Object& part);

  void OnEnable() override;
  void Start() override;
  void Update() override;

  /// The camp turns it back: it stands 6 s, then runs off for 6 s and is gone,
  /// unless the player leaves the camp at night first.
  void GoBack();
  /// The torch's beam reached it: stunned 6 s, then it flees for 6 s and is gone.
  void TouchedWithLight();
  /// Speeds and ranges of each kind.
  void ApplyAITypeSettings();

  void SetAnimation(std::string_view state);
  void MoveTowards(const glm::vec3& target, float speed);
  void RunTowards();
  void WalkTowards();
  void RunBackwards();
  void FaceDirection(const glm::vec3& direction);
  void FacePlayer();
  void StickToGround();
  void StopRetreteRoutine();

 private:
  enum class Retreat { None, SafeArea, Light };

  ember::Routine AttackRoutine();
  ember::Routine DestroyAfterRetreat();
  ember::Routine TouchedWithLightRoutine();
  ember::Routine DestroyAfterLightRetreat();
  void StartApproachSound();

  Retreat cause_ = Retreat::None;
};
