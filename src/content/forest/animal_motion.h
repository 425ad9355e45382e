#pragma once
#include <memory>

#include "engine/animation/animator_controller.h"
#include "game/world/ai.h"

namespace ember::forest {

/// The state machine of a kind of animal: "Idle", "Walk" and "Run" by the
/// "Speed" of its walk (a "Hop" on "Jump" for the rabbit), the wolf's
/// "Attack", a flinch on "Hit" and the fall on "Death".
std::shared_ptr<const AnimatorController> AnimalController(AIType kind);

}  // namespace ember::forest
