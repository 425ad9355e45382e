#pragma once
#include <glm/glm.hpp>

#include "content/player/player_rig.h"

/// What the scene of every level mode (checkpoint, crime scene, garage) sets
/// up the same way: the player with the play HUD and its panels, and the
/// panel a won level shows.
namespace ember::player {

/// The rig at `at` facing `yaw`, tagged "Player" and known to the hub, with
/// the play HUD (the hub's PlayerUiCanvas), its objective panel, the pause
/// panel, the letterbox and the ad-loading panel.
PlayerRig BuildLevelPlayer(World& world, GameManager& hub, glm::vec3 at, float yaw);

/// The hub's LevelCompletePnl, hidden, on a canvas of its own: the title, a
/// button `next` on to the next level and one to the menu; each time it shows
/// it pays `reward` coins.
void BuildWonPanel(World& world, GameManager& hub, const char* title, const char* next, int reward);

}  // namespace ember::player
