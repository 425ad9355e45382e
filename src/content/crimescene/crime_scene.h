#pragma once
#include "engine/core/world.h"

namespace ember::crimescene {

/// "GamePlay" of the crime-scene mode, built for the case in "CurrentLevel".
void BuildCrimeSceneGamePlay(World& world);

/// The mode's main menu: the cases, unlocked one by one.
void BuildCrimeSceneMenu(World& world);

}  // namespace ember::crimescene
