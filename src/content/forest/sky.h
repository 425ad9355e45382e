#pragma once
#include "content/forest/materials.h"
#include "engine/core/object.h"

namespace ember::forest {

/// The sky dome, the sun (with shadows) and the moon, clouds, ambient light and
/// fog: a late afternoon until the day cycle takes over.
void BuildSky(Object& root, const ForestMaterials& materials);

}  // namespace ember::forest
