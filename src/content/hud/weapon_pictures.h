#pragma once
#include "engine/core/world.h"

class GameManager;

namespace ember::hud {

/// Pictures of the four axes and five guns, taken from their models: one in
/// each slot of the axe and gun panels, and the guns' for the bullet counter,
/// which shows the gun in hand in place of its crosshair once they are drawn.
void BuildWeaponPictures(World& world, GameManager& hub);

}  // namespace ember::hud
