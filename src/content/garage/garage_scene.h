#pragma once
#include "engine/core/world.h"

namespace ember::garage {

/// "GamePlay" of the garage mode, built for the level in "CurrentLevel".
void BuildGarageGamePlay(World& world);

/// The mode's main menu: five levels that unlock one by one.
void BuildGarageMenu(World& world);

}  // namespace ember::garage
