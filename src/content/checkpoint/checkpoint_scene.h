#pragma once
#include "engine/core/world.h"

namespace ember::checkpoint {

/// The spoken lines of every level, as sound resources "Talk L.K".
void RegisterCheckpointSounds(World& world);

/// "GamePlay" of the checkpoint mode, built for the level in "CurrentLevel"
/// (-1, after the last level was won, plays the last; others are brought into range).
void BuildCheckpointGamePlay(World& world);

/// The mode's main menu: seven levels that unlock one by one.
void BuildCheckpointMenu(World& world);

}  // namespace ember::checkpoint
