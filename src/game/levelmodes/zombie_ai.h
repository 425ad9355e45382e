#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ember {
class Animator;
class Image;
}  // namespace ember

/// A zombie: held until the level lets it walk, then it walks at its target
/// over the ground; bullets bring it down.
class ZombieAi : public ember::Component {
 public:
  ember::Ref<ember::Object> Target;
  float walkSpeed = 1.5f;     // m/s
  float runSpeed = 4;         // only the animation changes: it moves at walkSpeed
  float stopDistance = 1;     // m
  float raycastDistance = 2;  // the ground probe, m
  bool isRunning = false;     // "Run" instead of "Walk"
  bool CanWalk = false;       // released by the level script
  float totalHealth = 30;
  float CurrentHealth = 0;
  ember::Ref<ember::Image> HealthFiller;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(ember::Collider& other) override;
  void DamageZombie(float Dmg);
  bool IsDead() const { return dead_; }

 private:
  ember::Routine DestroyLater();
  ember::Ref<ember::Animator> anim;
  float currentSpeed = 0;
  bool dead_ = false;
};
