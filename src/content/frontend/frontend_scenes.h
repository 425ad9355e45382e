#pragma once
#include "engine/core/world.h"

namespace ember::frontend {

/// The audio service's object with its three sources; a scene that already
/// has a live service gets a copy that removes itself when it wakes.
void AddSoundManager(World& world);

/// The first scene: the title over the dark woods while the game gets ready.
void BuildSplashScene(World& world);
/// Between the menu and play: a progress bar over the 7 s wait.
void BuildLoadingScene(World& world);
/// The main menu in front of the camp at dusk.
void BuildMainMenuScene(World& world);
/// Adds the menu's world, the template "MenuEnv".
void RegisterMenuTemplates(World& world);

}  // namespace ember::frontend
