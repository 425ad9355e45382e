#pragma once
#include "engine/core/world.h"

class GameManager;

namespace ember::forest {

/// The opening cut-scene "StartScene": a camera that sweeps from high over the
/// woods down round the camp and settles in the player's eyes, where the game
/// hands over. Hidden until the first-play tutorial plays it.
void BuildOpeningScene(World& world, GameManager& hub);

/// The tutorial's six pointer arrows over the camp, in the level controller's
/// order: the trees to chop, the fire, the crafting table, the trees again,
/// the metal pieces, the table again.
void BuildTutorialArrows(World& world, GameManager& hub);

}  // namespace ember::forest
