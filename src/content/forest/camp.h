#pragma once
#include "content/forest/materials.h"
#include "content/forest/plan.h"
#include "engine/core/object.h"

namespace ember::forest {

/// The camp in its clearing: the fire pit with its light, the tent and bed,
/// benches, the crafting table, notice board, weapon rack, woodpile, crates,
/// and the fence with its gate towards the lake. Named anchors under
/// "Camp/Anchors" mark where the game puts its own things.
void BuildCamp(Object& root, const ForestPlan& plan, const ForestMaterials& materials);

}  // namespace ember::forest
