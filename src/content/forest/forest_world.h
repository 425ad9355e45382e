#pragma once
#include "content/forest/materials.h"
#include "content/forest/plan.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace ember::forest {

/// The whole forest under `root`: sky, ground, lake, camp, woods and the wall.
void BuildForestWorld(Object& root);
/// The ground a level mode's place stands on, as the object "ENV": the sky,
/// the terrain of `plan`, its lake when `lake`, its woods and the wall round it.
Object& BuildLevelGround(World& world, const ForestPlan& plan, const ForestMaterials& materials, bool lake = false);
/// Adds the forest's template "ENV" to the world's templates.
void RegisterForestTemplates(World& world);
/// The forest scene: the "ENV" template and, for now, a plain camera at the
/// player's spawn looking out at the trees.
void BuildForestScene(World& world);

}  // namespace ember::forest
