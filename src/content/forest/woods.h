#pragma once
#include "content/forest/materials.h"
#include "content/forest/plan.h"
#include "engine/core/object.h"

namespace ember::forest {

inline constexpr float kWoodsChunk = 16;  // metres a side

/// Every placement of the plan, merged by chunk into a near, a far and an
/// undergrowth mesh, with colliders on trunks and stones.
void BuildWoods(Object& root, const ForestPlan& plan, const ForestMaterials& materials);
/// The invisible wall round the play area.
void BuildBoundary(Object& root, const ForestPlan& plan);

}  // namespace ember::forest
