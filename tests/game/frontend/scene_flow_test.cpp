#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "game/frontend/scene_loaders.h"
#include "game/services/my_ads_functions.h"
#include "support/test_world.h"

namespace ember::test {
namespace {

/// The build list of the front end with empty stand-ins for the menu and play;
/// "Start" holds whichever loader a case puts there.
class SceneFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    w->scenes.Add("Start", [this](World& world) { place(world.CreateObject("Loader")); });
    w->scenes.Add("MainMenu", [](World&) {});
    w->scenes.Add("Loading", [](World& world) { world.CreateObject("Loading").AddComponent<Loading>(); });
    w->scenes.Add("GamePlay", [](World&) {});
  }
  Prefs& prefs() { return w->Get<Prefs>(); }
  /// The scene reached `seconds` of game time after starting at `first`.
  std::string After(float seconds, const std::string& first = "Start") {
    w->LoadSceneNow(w->scenes.IndexOf(first));
    w.Advance(seconds);
    return w->ActiveSceneName();
  }

  TestWorld w;
  std::function<void(Object&)> place = [](Object&) {};
};

TEST_F(SceneFlow, LoadingGoesOnByToGameAfterSevenSeconds) {
  struct Case {
    const char* name;
    bool stored;
    int toGame;
    const char* next;
  };
  for (Case c : {Case{"fresh install", false, 0, "MainMenu"}, Case{"play", true, 1, "GamePlay"},
                 Case{"back to menu", true, 0, "MainMenu"}, Case{"other value", true, 2, "MainMenu"}}) {
    prefs().DeleteAll();
    if (c.stored) prefs().SetInt("ToGame", c.toGame);
    EXPECT_EQ(After(6.8f, "Loading"), "Loading") << c.name;
    w.Advance(0.4f);
    EXPECT_EQ(w->ActiveSceneName(), c.next) << c.name;
  }
}

TEST_F(SceneFlow, APausedGameDoesNotHoldTheLoadingScreen) {
  prefs().SetInt("ToGame", 1);
  w->time.timeScale = 0;  // left paused by the game's pause panel
  EXPECT_EQ(After(7.3f, "Loading"), "GamePlay");
}

TEST_F(SceneFlow, SplashLoadingGoesToTheMenuAndMarksTheAppOpenAd) {
  place = [](Object& o) { o.AddComponent<Loading>().IsSplash = true; };
  prefs().SetInt("ToGame", 1);
  EXPECT_EQ(After(7.3f), "MainMenu");
  EXPECT_EQ(prefs().GetInt("CanShowAd"), 1);
  // An ordinary loading screen leaves the mark alone.
  prefs().SetInt("CanShowAd", 0);
  After(7.3f, "Loading");
  EXPECT_EQ(prefs().GetInt("CanShowAd"), 0);
}

TEST_F(SceneFlow, SplashLoadersWaitTheirTimeThenLoadTheirScene) {
  place = [](Object& o) { o.AddComponent<MySplashScene>().sceneName = "GamePlay"; };
  EXPECT_EQ(After(4.8f), "Start");
  w.Advance(0.4f);
  EXPECT_EQ(w->ActiveSceneName(), "GamePlay");

  place = [](Object& o) { o.AddComponent<LoadSceneManager>().delay = 1.5f; };
  EXPECT_EQ(After(1.3f), "Start");
  w.Advance(0.4f);
  EXPECT_EQ(w->ActiveSceneName(), "MainMenu");
}

TEST_F(SceneFlow, InterstitialOnTheWayFollowsToGameAndTheRemoteSwitch) {
  struct Case {
    bool splash;
    int toGame;
    bool playButtonAd;
    bool interstitial;
  };
  for (Case c : {Case{false, 1, false, false}, Case{false, 1, true, true}, Case{false, 0, false, true},
                 Case{true, 1, false, false}, Case{true, 1, true, true}, Case{true, 0, false, true}}) {
    prefs().SetInt("ToGame", c.toGame);
    Ref<MyAdsFunctions> ads;
    place = [&ads, c](Object& o) {
      // The facade wakes first, as a service the scene starts with.
      auto& facade = o.AddComponent<MyAdsFunctions>();
      facade.playBtnAdEnable = c.playButtonAd;
      facade.adTimer = 5;  // an interstitial request with none ready starts the count again
      ads = facade;
      o.AddComponent<Loading>().IsSplash = c.splash;
    };
    After(0.1f);
    EXPECT_EQ(ads->adTimer == 0, c.interstitial) << c.splash << c.toGame << c.playButtonAd;
  }
}

}  // namespace
}  // namespace ember::test
