#pragma once
#include "engine/core/world.h"

class GameManager;

namespace ember::crimescene {

/// The crime-scene tools' buttons on the player's canvas "PlayerUiCanvas",
/// bound to the hub: the tool changer and its panel (hand, magnifier), the
/// scan button, and the three reward buttons with their timer panels.
void BuildInvestigationHud(World& world, GameManager& hub);

}  // namespace ember::crimescene
