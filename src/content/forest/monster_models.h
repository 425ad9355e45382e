#pragma once
#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/world.h"

namespace ember::forest {

/// The two night monsters' bodies: jointed pieces under a "Body" joint that
/// stands on the object's origin, eyes that glow in the dark, and the clips
/// that move them. Clip paths start below the object they are built under.
enum class MonsterKind { Deer, Owl };

struct MonsterLook {
  std::shared_ptr<const AnimatorController> controller;  // Idle, Walk, Run, Attack, Flee
  std::shared_ptr<const AnimationClip> reveal;           // rises out of a crouch and screams
};

/// Builds the body under `parent`; the meshes are made once and shared.
void BuildMonsterBody(Object& parent, MonsterKind kind);
const MonsterLook& LookOf(MonsterKind kind);

}  // namespace ember::forest
