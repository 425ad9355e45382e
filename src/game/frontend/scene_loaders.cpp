/*
 * Moves the game from scene to scene after a timed wait, by a routine or a delayed call. Loading
 * also passes state through Prefs: it marks CanShowAd for the menu when it is the splash, and
 * reads ToGame to pick its destination.
 */
#include "game/frontend/scene_loaders.h"

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/ads_link.h"

using namespace ember;

void MySplashScene::OnEnable() { StartRoutine(LoadNextScene(5)); }

Routine MySplashScene::LoadNextScene(float sec) {
  co_await Seconds(sec);
  GetWorld().LoadScene(sceneName);
}

void LoadSceneManager::Start() { Invoke(&LoadSceneManager::LoadScene, delay); }

void LoadSceneManager::LoadScene() { GetWorld().LoadScene(sceneName); }

void Loading::OnEnable() {
  World& world = GetWorld();
  Prefs& prefs = world.Get<Prefs>();
  world.time.timeScale = 1;  // a game left paused must not hold the wait
  StartRoutine(LoadToScene());
  if (IsSplash) {
    prefs.SetInt("CanShowAd", 1);
  } else if (frontend_ads::Present()) {
    frontend_ads::ShowBannerAd();
    frontend_ads::ShowNativeBannerAd();
  }
  // On the way to play the interstitial also needs the facade's switch; on other loads, the
  // facade's presence is enough.
  if (prefs.GetInt("ToGame") == 1) {
    if (frontend_ads::Present() && frontend_ads::PlayButtonAdEnabled()) frontend_ads::ShowInterstitialAd(false);
  } else if (frontend_ads::Present()) {
    frontend_ads::ShowInterstitialAd(false);
  }
}

std::string Loading::NextScene() const {
  if (IsSplash || GetWorld().Get<Prefs>().GetInt("ToGame") != 1) return "MainMenu";
  return "GamePlay";
}

Routine Loading::LoadToScene() {
  co_await Seconds(kWait);
  // Chosen after the wait, so the value of "ToGame" at that moment decides, not the one from when
  // the screen opened.
  const std::string next = NextScene();
  GetWorld().LoadScene(next);
}
