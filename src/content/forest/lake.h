#pragma once
#include "content/forest/materials.h"
#include "content/forest/plan.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"

namespace ember::forest {

/// The water's surface: a low-poly disc reaching a little under the shore.
MeshData LakeSurface(const ForestPlan& plan);
/// The lake: its surface, and an invisible ring wall on the edge of the deep water.
void BuildLake(Object& root, const ForestPlan& plan, const ForestMaterials& materials);

}  // namespace ember::forest
