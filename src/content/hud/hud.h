#pragma once
#include "engine/core/world.h"

class GameManager;

namespace ember::hud {

/// The game's HUD on the player's canvas "PlayerUiCanvas": objective panel,
/// item bar, bag and slot panels, crafting, notices and the pause panel,
/// each bound to the hub.
void BuildGameHud(World& world, GameManager& hub);

/// The cut-scene letterbox (the hub's CanvesBar): two black bars over the HUD.
void BuildLetterbox(World& world, GameManager& hub);

/// The ads facade's two dialogs, shown for a while when a rewarded ad cannot be had.
inline constexpr const char* kNoAdDialog = "RewardedAdNotAvailable";
inline constexpr const char* kNoNetworkDialog = "InternetNotAvailable";
void RegisterAdDialogs(World& world);

}  // namespace ember::hud
