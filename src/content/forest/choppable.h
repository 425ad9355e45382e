#pragma once
#include "content/forest/materials.h"
#include "content/forest/plan.h"
#include "engine/core/object.h"
#include "engine/render/color.h"

namespace ember::forest {

/// The paint that marks a tree as one to fell, on its trunk at chest height.
inline const Color kChoppableBandPaint = Rgb(0xe8622c);

/// Trees just outside the fence that the player can fell: each is its own
/// object ("Camp/ChoppableTrees/Tree N") with a collider, a "Trunk" that may
/// shake and tip over (so it is not static), a hidden "Stump" and a
/// "DropPoint" where logs fall. The game adds the felling rules.
void BuildChoppableTrees(Object& camp, const ForestPlan& plan, const ForestMaterials& materials);

}  // namespace ember::forest
