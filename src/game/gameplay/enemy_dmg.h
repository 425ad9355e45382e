#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ember {
class AudioClip;
class Collider;
}  // namespace ember

/// On each damage dealer: the axe's hit collider (melee contact) and each gun
/// model (its rays' damage).
class EnemyDmg : public ember::Component {
 public:
  ember::Ref<ember::Object> BloodFx;
  std::shared_ptr<ember::AudioClip> Sound;

  /// A gun ray's damage: only forest animals are hurt.
  void DamageObj(ember::Object& other, int Dmg);
  void OnTriggerEnter(ember::Collider& other) override;
};
