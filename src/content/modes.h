#pragma once
#include <string>

#include "engine/core/world.h"

namespace ember::content {

/// The modes the game knows: each has its own build list and save.
bool KnownMode(const std::string& mode);
/// The mode's scenes are in this build.
bool ModeInBuild(const std::string& mode);
/// Fills the world's build list, templates and resources for a mode. False,
/// with nothing changed, when the mode's scenes are not in this build.
bool InstallMode(World& world, const std::string& mode);
/// How many levels the mode's game has to choose from ("CurrentLevel"); 0 for
/// a mode without levels or not in this build.
int LevelCount(const std::string& mode);

}  // namespace ember::content
