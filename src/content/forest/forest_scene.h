#pragma once
#include "engine/core/world.h"

namespace ember::forest {

/// The camp in the woods with the player standing in it.
void BuildGamePlayScene(World& world);

}  // namespace ember::forest
