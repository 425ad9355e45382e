#pragma once
#include "engine/core/world.h"

namespace ember::player {
struct PlayerRig;
}

namespace ember::crimescene {

/// The crime-scene tools on the player's rig: the magnifier and its rest in
/// the hand, the night-vision goggles, the flashlight, and the two screen
/// effects (the green night sight and the fast scanner's lens). All start off.
void BuildInvestigationTools(World& world, const player::PlayerRig& rig);

}  // namespace ember::crimescene
