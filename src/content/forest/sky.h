#pragma once
#include "content/forest/materials.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace ember::forest {

/// The sky dome, the sun (with shadows) and the moon, clouds, ambient light and
/// fog: a late afternoon until the day cycle takes over.
void BuildSky(Object& root, const ForestMaterials& materials);

/// The three looks of the forest's sky; the day cycle blends between them.
enum class SkyTime { Afternoon, Dusk, Night };
/// Sets the sun, moon, sky, ambient light and fog of a built forest for a time of day.
void SetSkyTime(World& world, SkyTime time);

}  // namespace ember::forest
