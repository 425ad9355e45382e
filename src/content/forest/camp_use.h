#pragma once
#include "engine/core/world.h"

class GameManager;
class PickAble;

namespace ember::forest {

/// What the player uses at the camp through the hub: the crafting table, the
/// grinder beside it, and the metal pieces that go in the bag, with the bag's
/// catalogue of kinds and its sounds. The first axe's metal lies near the
/// table, since nothing else brings metal before it.
void BuildCampUse(World& world, GameManager& hub);

/// Makes an interactable object a pick-up of the hub: its use goes to a PickAble.
PickAble& AddPickAble(Object& object);

}  // namespace ember::forest
