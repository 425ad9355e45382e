#pragma once
#include "content/player/player_rig.h"

namespace ember::player {

/// The kit's free hand on the rig: where a picked-up object is carried and
/// where it is examined (under `eye`), the fist shown while it holds, and the
/// inventory; hooked to the interaction manager.
void BuildFreeHand(World& world, Object& body, Object& eye, kits::FirstPersonController& controller,
                   kits::TouchControls& controls, kits::InteractionManager& interaction, PlayerRig& rig);

}  // namespace ember::player
