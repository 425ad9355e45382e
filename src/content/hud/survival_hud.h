#pragma once
#include "engine/core/world.h"

class GameManager;

namespace ember::hud {

/// The HUD of staying alive, bound to the hub: the health and hunger bars, the
/// hurt overlay, the eat button, the fishing buttons and the revive panel.
void BuildSurvivalHud(World& world, GameManager& hub);

}  // namespace ember::hud
