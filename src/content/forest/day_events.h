#pragma once
#include "engine/core/world.h"

class GameManager;

namespace ember::forest {

/// The scene side of the days and nights: nightfall and daybreak bound to the
/// clock, the opening cut-scene and the tutorial arrows, the day banner, the
/// monster and sleep notices, the sleep's fade and camera, the bed, and the
/// camp's lanterns that glow at night.
void BuildDayEvents(World& world, GameManager& hub);

}  // namespace ember::forest
