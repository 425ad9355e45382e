#pragma once
#include "engine/core/world.h"

class GameManager;

namespace ember::hud {

/// The game's HUD on the player's canvas "PlayerUiCanvas": objective panel,
/// item bar, bag and slot panels, crafting, notices and the pause panel,
/// each bound to the hub.
void BuildGameHud(World& world, GameManager& hub);

}  // namespace ember::hud
