#pragma once
#include "engine/core/world.h"

class GameManager;
class Level;
namespace ember::player {
struct PlayerRig;
}

namespace ember::crimescene {

/// The case's own buttons on the player's canvas, bound to the hub and the
/// kit: take, put in the bag, put back, drop, the bag itself, the call to the
/// police; the interaction label; and the task list with its print counters,
/// handed to the level.
void BuildCaseHud(World& world, GameManager& hub, Level& level, const player::PlayerRig& rig);

}  // namespace ember::crimescene
