#pragma once
#include "content/forest/plan.h"
#include "engine/core/world.h"

class GameManager;

namespace ember::forest {

/// Lanterns on posts by the gate, the tent and the table. Their glass is one
/// of the hub's day-and-night meshes: clear by day, glowing by night.
void BuildCampLanterns(World& world, GameManager& hub, const ForestPlan& plan);

}  // namespace ember::forest
