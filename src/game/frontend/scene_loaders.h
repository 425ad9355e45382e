#pragma once
#include <string>

#include "engine/core/component.h"

/// A splash that waits, then loads the next scene.
class MySplashScene : public ember::Component {
 public:
  std::string sceneName = "MainMenu";

  void OnEnable() override;
  ember::Routine LoadNextScene(float sec);
};

/// Loads a scene after a delay, by a delayed call from its start.
class LoadSceneManager : public ember::Component {
 public:
  float delay = 3;  // seconds
  std::string sceneName = "MainMenu";

  void Start() override;
  void LoadScene();
};

/// The loading screen between the menu and play: waits 7 s, asks for the
/// banner, the medium rectangle and an interstitial on the way, then goes on
/// by "ToGame" (1 to "GamePlay", anything else to "MainMenu"). As the splash it
/// always goes to the menu and marks the app-open advertisement for it.
class Loading : public ember::Component {
 public:
  static constexpr float kWait = 7;  // seconds of game time

  bool IsSplash = false;

  void OnEnable() override;
  ember::Routine LoadToScene();
  /// The scene the wait ends in, by the stored "ToGame".
  std::string NextScene() const;
};

/// Marks a scene whose textures are left as they are; does nothing.
class ResourcesTextureOptimization : public ember::Component {};
