#pragma once
#include "content/forest/materials.h"
#include "engine/core/object.h"

namespace ember::forest {

/// What burns in the fire pit, under "FirePit/Flames" (switched off while the
/// fire is out): flames, sparks, smoke, the glowing embers and the firelight.
/// Beside it "FirePit/LevelUpBurst", a ring of sparks for each new fire level.
void BuildFireLook(Object& pit, const ForestMaterials& materials);

}  // namespace ember::forest
