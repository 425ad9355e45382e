#pragma once
#include "content/forest/materials.h"
#include "content/forest/plan.h"
#include "engine/core/object.h"

namespace ember::forest {

/// The camp's pieces that the game shows and hides, all under "Camp":
/// "SafeArea" (a trigger sphere of radius 1 with its glowing edge, scaled by
/// the fire) and "SafeSteps/Step N" (its sizes), "NightLight", the crafted
/// "CraftedBed" and "Traps", the "CraftingLock" over the table, and the torches
/// that each fire level lights ("Reveals/Level N"). Hidden ones start hidden.
void BuildCampCrafts(Object& camp, const ForestPlan& plan, const ForestMaterials& materials);

/// Safe-area radii in metres, one a fire level; the last holds from then on.
inline constexpr float kSafeRadii[] = {9, 12, 15, 18};

}  // namespace ember::forest
