#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ember {
class Animator;
class MeshRenderer;
struct Material;
}  // namespace ember

/// A person in the checkpoint's queue. Whether they are infected is hidden
/// from the player; every verdict is judged by it.
class AiControl : public ember::Component {
 public:
  ember::Ref<ember::Object> startPoint;  // where they stand at start
  ember::Ref<ember::Object> endPoint;    // the checkpoint spot they walk to when called
  float moveSpeed = 3;                   // m/s
  ember::Ref<ember::Animator> Anim;      // taken from its own object: "Walk", "dead"
  bool IsInfected = false;
  bool HalfInfected = false;  // shows signs, but is judged by IsInfected alone
  // The figure is jointed: every piece of skin and of clothing.
  std::vector<ember::Ref<ember::MeshRenderer>> Body, Cloth;
  std::shared_ptr<ember::Material> InfectedMaterial, SafeMaterial;
  std::vector<std::shared_ptr<ember::Material>> RandomClothmaterial;
  float InteractionRange = 0;  // distance kept while following
  float TurnSpeed = 300;       // degrees a second: walking faces the way, standing faces the checkpoint
  float TotalHealth = 50;
  float Currenthealth = 0;  // without a scene value the first hit kills
  /// A decision about this person has been taken (or they were shot); a
  /// later decision or shot counts nothing more.
  bool Judged = false;

  void Start() override;
  void Update() override;

  void Call();
  void FollowTarget(ember::Ref<ember::Object> target);
  void StopFollowing();
  void DmgAi(float dmg);
  void Diewithgun();
  void Die();
  bool IsDead() const { return isdead; }
  bool IsFollowing() const { return isFollowing; }
  bool WasShot() const { return shot_; }
  ember::Routine Despawn();

  ember::Ref<ember::Object> followTarget;  // whom they follow

 private:
  bool isMoving = false, isFollowing = false, isGoingToEndPoint = false;
  ember::Ref<ember::Object> targetPoint;
  bool isdead = false;
  bool shot_ = false;

  void WalkToward(const glm::vec3& point, float dt);
  void TurnToward(const glm::vec3& direction, float dt);
  bool StandingFacing(glm::vec3& direction) const;
  void Idle();
  void Reached();
  void FallDown();
};
