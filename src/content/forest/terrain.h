#pragma once
#include "content/forest/materials.h"
#include "content/forest/plan.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"

namespace ember::forest {

inline constexpr int kGroundChunkCells = 12;  // 30 m a side

/// The flat-shaded ground of one chunk of cells, in world metres, coloured by
/// height, slope, paths and shore.
MeshData GroundChunk(const ForestPlan& plan, int cellX, int cellZ, int cells = kGroundChunkCells);
/// The ground: a collider over the whole height field on the Ground layer, and
/// one static mesh a chunk.
void BuildTerrain(Object& root, const ForestPlan& plan, const ForestMaterials& materials);

}  // namespace ember::forest
