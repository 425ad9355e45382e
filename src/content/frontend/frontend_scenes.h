#pragma once
#include "engine/core/world.h"

namespace ember::frontend {

/// The audio service's object with its three sources; a scene that already
/// has a live service gets a copy that removes itself when it wakes.
void AddSoundManager(World& world);

/// What the wait screens say: a line under the title and a tip over the bar.
struct WaitWords {
  const char* subtitle;
  const char* tip;
};

/// The words of each mode's wait screens: the splash, the wait into play and the wait back to the menu.
struct ModeWaitWords {
  WaitWords splash;
  WaitWords loading;
  WaitWords leaving;
};
extern const ModeWaitWords kForestWaitWords;

/// The first scene: the title over the dark woods while the game gets ready.
SceneBuilder SplashScene(const ModeWaitWords& words);
/// Between the menu and play, either way: a progress bar over the 7 s wait.
SceneBuilder LoadingScene(const ModeWaitWords& words);
/// The main menu in front of the camp at dusk.
void BuildMainMenuScene(World& world);
/// Adds the menu's world, the template "MenuEnv".
void RegisterMenuTemplates(World& world);

}  // namespace ember::frontend
