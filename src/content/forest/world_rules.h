#pragma once
#include "engine/core/world.h"

class GameManager;

namespace ember::forest {

/// The forest world's rules in the gameplay scene: the world clock and its
/// events, the campfire and its safe area, the trees that can be felled and
/// the night warning, each handed to the hub. Makes the forest itself ("ENV")
/// when the hub has none yet.
void BuildForestWorldRules(World& world, GameManager& hub);

}  // namespace ember::forest
