#pragma once
#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "game/world/ai.h"

namespace ember::forest {

/// Builds the animal's jointed body under `root` and returns its animator,
/// which plays idle, walk, run (a hop for the rabbit), the wolf's bite, a
/// flinch on each hit and the fall at death. The agent's speed picks the gait.
Animator& BuildAnimalBody(Object& root, AIType kind);

}  // namespace ember::forest
