#pragma once
#include <memory>

namespace ember {
class AudioClip;
}

/// Fields of GameManager: the forest weapons (the attack button itself is an equipment field).
struct WeaponFields {
  std::shared_ptr<ember::AudioClip> AxeAttackSound;
  std::shared_ptr<ember::AudioClip> RabitHitSound;  // what an animal gives when a weapon lands
};
