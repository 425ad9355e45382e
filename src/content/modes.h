#pragma once
#include <string>

#include "engine/core/world.h"

namespace ember::content {

/// The modes the game knows: each has its own build list and save.
bool KnownMode(const std::string& mode);
/// Fills the world's build list, templates and resources for a mode. False,
/// with nothing changed, for a mode the game does not know.
bool InstallMode(World& world, const std::string& mode);
/// How many levels the mode's game has to choose from ("CurrentLevel"); 0 for
/// a mode without levels or one the game does not know.
int LevelCount(const std::string& mode);

}  // namespace ember::content
