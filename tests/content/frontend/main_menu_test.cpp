/*
 * Starts the menu scene in a silent test world, drives it through MenuController's methods and its
 * buttons, and checks the stored preferences, the visible screens and the scene that follows.
 * Preferences are set before Start, because the menu reads them as it comes up. They outlive a
 * scene load, so a second Start in the same test acts like a later launch. The final test uses a
 * world of its own to check the words on the loading screen.
 */
#include <gtest/gtest.h>

#include "content/frontend/frontend_scenes.h"
#include "content/sound/catalogue.h"
#include "engine/animation/tween_animation.h"
#include "engine/audio/audio_system.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_settings.h"
#include "engine/ui/icon_image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/frontend/menu_controller.h"
#include "game/frontend/sound_manager.h"
#include "game/services/my_ads_functions.h"
#include "sdk/local/banner_art.h"
#include "support/audio_probe.h"
#include "support/test_world.h"

namespace ember::test {
namespace {

/// The shipped menu scene, with an empty menu world (the forest is not needed
/// here) and an empty loading scene to arrive in.
class MainMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    w->Get<AudioSystem>().Open(AudioOutput::Silent);
    w->Get<Input>().SetScreenSize({1920, 1080});
    // Every sound of the catalogue by its name, as a short tone: making the
    // real ones takes most of a second.
    for (const SoundRecipe& recipe : SoundCatalogue())
      w->resources.Add<AudioClip>(recipe.name, [] { return SineClip(0.05f); });
    w->templates.Add("MenuEnv", [](Object&) {});
    // Must be the first scene added: Start loads scene 0.
    w->scenes.Add("MainMenu", frontend::BuildMainMenuScene);
    w->scenes.Add("Loading", [](World&) {});
  }
  /// Starts the menu, as after launch; `before` sets up the store first.
  MenuController& Start() {
    // Each call loads the scene afresh, so a controller returned by an earlier Start must not be
    // used after it.
    w->LoadSceneNow(0);
    w.Frames(2);
    return *w->FindObjectOfType<MenuController>();
  }
  Prefs& prefs() { return w->Get<Prefs>(); }
  // One flag for each level button, in order, so a test can compare the whole row at once.
  static std::vector<bool> Unlocked(const MenuController& menu) {
    std::vector<bool> open;
    for (const auto& b : menu.lvlBtns) open.push_back(b->interactable);
    return open;
  }
  static std::vector<bool> Shown(const MenuController& menu) {
    std::vector<bool> shown;
    for (const auto& s : menu.screens) shown.push_back(s->ActiveSelf());
    return shown;
  }

  TestWorld w;
};

TEST_F(MainMenu, FirstStartShowsTheWelcomeOverTheMainScreenOnce) {
  MenuController& menu = Start();
  EXPECT_EQ(prefs().GetInt("FirstTime"), 1);
  EXPECT_EQ(prefs().GetInt("FirstTimeEnter"), 1);
  EXPECT_EQ(prefs().GetInt("UnlockLevel"), 0);
  EXPECT_EQ(prefs().GetInt("FirstSessionCheck"), 0);  // only with the ads facade
  EXPECT_EQ(Unlocked(menu), (std::vector<bool>{true, false, false, false, false}));
  // Screen 0 is the main one and screen 5 the welcome, and on a first start both are open
  // together.
  EXPECT_EQ(Shown(menu), (std::vector<bool>{true, false, false, false, false, true}));
  EXPECT_TRUE(menu.Menuenv);
  EXPECT_TRUE(SoundManager::Instance->MainMenu->Enabled());

  // UnlockLevel is the highest open index, so 2 opens three buttons: 0, 1 and 2. It is set only
  // now because the first start resets it to 0.
  prefs().SetInt("UnlockLevel", 2);
  MenuController& again = Start();
  EXPECT_EQ(Shown(again), (std::vector<bool>{true, false, false, false, false, false}));
  EXPECT_EQ(Unlocked(again), (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(MainMenu, WithTheFacadeTheFirstStartSkipsTheAppOpenAdAndLaterOnesTakeIt) {
  // The facade comes from the gameplay scene and outlives it, as after a first game.
  w->scenes.Add("WithAds", [](World& world) {
    Object& o = world.CreateObject("MyAdsFunctions");
    // Without this the facade would go with its scene when Start loads the menu. The timer is set
    // running so that the check below proves the menu stopped it.
    world.DontDestroyOnLoad(o);
    o.AddComponent<MyAdsFunctions>().adTimerStart = true;
  });
  w->LoadSceneNow(w->scenes.IndexOf("WithAds"));
  w.Frames(1);
  prefs().SetInt("CanShowAd", 1);  // left by the splash
  Start();
  EXPECT_EQ(prefs().GetInt("FirstSessionCheck"), 1);
  EXPECT_EQ(prefs().GetInt("CanShowAd"), 0);
  EXPECT_FALSE(MyAdsFunctions::instance->adTimerStart);  // no periodic ad in the menu
  // The first start cleared the flag, so it is set again. FirstSessionCheck is now 1, which makes
  // this start count as a later one.
  prefs().SetInt("CanShowAd", 1);
  Start();
  EXPECT_EQ(prefs().GetInt("CanShowAd"), 0);  // asked for this time, and reset
}

TEST_F(MainMenu, StoredIndicesOutsideTheirListsAreBroughtIntoRange) {
  struct Case {
    int unlock, avatar;
    std::vector<bool> unlocked;
    size_t shownAvatar;
  };
  // Values past the end fall to the last entry and negative ones to the first: 99 opens all five
  // levels and 9 shows avatar 3, while -3 leaves only level 0 open and -1 shows avatar 0.
  for (const Case& c :
       {Case{99, 9, {true, true, true, true, true}, 3}, Case{-3, -1, {true, false, false, false, false}, 0}}) {
    prefs().SetInt("FirstTime", 1);  // a first start would reset the unlocked level
    prefs().SetInt("UnlockLevel", c.unlock);
    prefs().SetInt("SelectedAvatar", c.avatar);
    MenuController& menu = Start();
    EXPECT_EQ(Unlocked(menu), c.unlocked) << c.unlock;
    for (size_t i = 0; i < menu.Avatars.size(); ++i) {
      EXPECT_EQ(menu.Avatars[i]->Owner().ActiveSelf(), i == c.shownAvatar) << c.avatar << " image " << i;
      // The second child of each selection button marks the chosen avatar, so it must agree with
      // the image shown.
      EXPECT_EQ(menu.AvatarSelectionBtns[i]->Children().at(1)->ActiveSelf(), i == c.shownAvatar);
    }
  }
}

TEST_F(MainMenu, ReadyScreenStartsPlayAfterSevenSecondsEvenWhenLeft) {
  MenuController& menu = Start();
  // Opening screen 3 starts the countdown, and going back to screen 0 does not cancel it. After 2
  // + 4.8 = 6.8 s the menu is still active; another 0.4 s makes 7.2 and the load has happened.
  menu.OnScreenChange(3);
  w.Advance(2);
  menu.OnScreenChange(0);
  w.Advance(4.8f);
  EXPECT_EQ(w->ActiveSceneName(), "MainMenu");
  w.Advance(0.4f);
  EXPECT_EQ(w->ActiveSceneName(), "Loading");
  // The loading scene chooses its words by this flag: 1 means on the way into the game.
  EXPECT_EQ(prefs().GetInt("ToGame"), 1);
}

TEST_F(MainMenu, MissionPanelShowsTheChosenNightAndStartGoesToLoading) {
  MenuController& menu = Start();
  menu.OnScreenChange(1);
  w.Advance(4);  // the buttons have popped in
  for (const auto& b : menu.lvlBtns) EXPECT_NEAR(b->Owner().transform.LocalScale().x, 1, 0.01f);
  // The click goes through the button's own listeners, so the wiring of the button to its level is
  // tested as well as the panel.
  menu.lvlBtns[0]->onClick.Invoke();
  EXPECT_TRUE(menu.MissionobjectivePnl->ActiveSelf());
  EXPECT_EQ(menu.MissionObjTxt->text, menu.MissionObjectives[0]);
  EXPECT_EQ(menu.missionrewardtxt->text, std::to_string(menu.MissionRewards[0]));
  EXPECT_EQ(prefs().GetInt("CurrentLevel"), 0);
  // The pulse animation sits on the button's second child and plays only for the chosen level.
  auto pulse = [&](size_t i) { return menu.lvlBtns[i]->Owner().Children().at(1)->GetComponent<TweenAnimation>(); };
  EXPECT_TRUE(pulse(0)->IsPlaying());
  EXPECT_FALSE(pulse(1)->IsPlaying());
  menu.confirmMission();
  w.Frames(1);
  EXPECT_EQ(w->ActiveSceneName(), "Loading");
}

TEST_F(MainMenu, NameIsStoredAsTypedButNeverEmpty) {
  prefs().SetString("PlayerName", "Rowan");
  MenuController& menu = Start();
  menu.OnScreenChange(4);  // the profile, where the field is
  TextField& field = *menu.playerNameInput;
  EXPECT_EQ(field.GetText(), "Rowan");
  EXPECT_FALSE(field.interactable);
  menu.editNameButton->onClick.Invoke();
  EXPECT_TRUE(field.interactable);
  EXPECT_TRUE(field.IsFocused());
  // Clearing the field must not reach the stored name, whether through the text change itself or
  // through the save that follows. Saving still ends the editing.
  field.SetText("");
  EXPECT_EQ(prefs().GetString("PlayerName"), "Rowan");
  menu.SavePlayerName();
  EXPECT_EQ(prefs().GetString("PlayerName"), "Rowan");
  EXPECT_FALSE(field.interactable);

  menu.EnableNameEditing();
  // The text arrives through Input as real typing would, so the field must have the focus. The
  // name is stored without a call to SavePlayerName.
  w->Get<Input>().InjectText("Ash");
  w.Frames(2);
  EXPECT_EQ(field.GetText(), "Ash");
  EXPECT_EQ(prefs().GetString("PlayerName"), "Ash");
}

TEST_F(MainMenu, TogglesSwitchTheServiceAndShowTheirIcon) {
  MenuController& menu = Start();
  SoundManager& sounds = *SoundManager::Instance;
  // The icon belongs to a child of the button, so it is searched for below the button's object.
  auto icon = [](const Ref<Button>& b) { return b->Owner().GetComponentInChildren<IconImage>(true)->icon; };
  menu.SoundOnOff();
  EXPECT_FALSE(sounds.FX->Enabled());
  EXPECT_EQ(icon(menu.sound), Icon::VolumeOff);
  menu.SoundOnOff();
  EXPECT_TRUE(sounds.FX->Enabled());
  EXPECT_EQ(icon(menu.sound), Icon::Volume);
  // Effects are switched off by disabling their component, but music by deactivating its whole
  // object, hence the different checks.
  menu.MusicOnOff();
  EXPECT_FALSE(sounds.MainMenu->Owner().ActiveSelf());
  EXPECT_EQ(icon(menu.music), Icon::VolumeOff);
  menu.VibrationOnOff();
  EXPECT_FALSE(menu.IsVibration);
  EXPECT_EQ(icon(menu.vibration), Icon::VolumeOff);
}

TEST_F(MainMenu, LinksQualityAndRemovedAds) {
  MenuController& menu = Start();
  Device& device = w->Get<Device>();
  menu.RateUs();
  EXPECT_EQ(device.OpenedURLs().back(), menu.storeDetailsUrl + device.identifier);
  menu.Wyndloft_Privacy();
  EXPECT_EQ(device.OpenedURLs().back(), menu.privacyPolicyUrl);

  // Held as a reference into the settings, so each check below reads the value as the call left
  // it.
  auto& quality = w->Get<RenderSettings>().qualityLevel;
  quality = 2;
  // The argument is a memory limit in megabytes: a machine below it drops to quality 0, and others
  // keep the level they have.
  menu.Apply_Quality_Settings(0);  // no machine has 0 MB
  EXPECT_EQ(quality, 2);
  menu.Apply_Quality_Settings(1 << 20);  // every machine has less than a petabyte
  EXPECT_EQ(quality, 0);

  menu.RemoveAds_CallBack();
  EXPECT_TRUE(menu.removeAdBtn->ActiveSelf());
  prefs().SetInt("Remove_Ads", 1);
  // The callback hides the button only once the purchase is recorded in Remove_Ads; the call
  // before it changes nothing.
  menu.RemoveAds_CallBack();
  EXPECT_FALSE(menu.removeAdBtn->ActiveSelf());
}

TEST_F(MainMenu, EveryScreenFitsFromFourThirdsToTwentyOneNinthsClearOfTheBanner) {
  for (glm::vec2 screen : {glm::vec2(1440, 1080), glm::vec2(1920, 1080), glm::vec2(2520, 1080)}) {
    // Set before Start, so that the menu is laid out for this shape from its first frame.
    w->Get<Input>().SetScreenSize(screen);
    MenuController& menu = Start();
    // Screen y grows downwards, so this leaves the lowest 160 of 1080 free: on a screen 1080 high,
    // controls must end by 920.
    const float bannerTop = screen.y * (1 - 160.0f / 1080);
    // The game's own standard banner, centred along the top edge.
    const sdk::BannerPlacement top = sdk::PlaceBanner(sdk::AdSize::Banner(), sdk::AdPosition::Top);
    // Banner sizes are in units of a screen 1080 high, so they are scaled by height alone and the
    // width only moves the centre.
    const float scale = screen.y / 1080;
    const ScreenRect topBanner{{screen.x / 2 - top.size.x * scale / 2, 0},
                               {screen.x / 2 + top.size.x * scale / 2, (top.offset.y + top.size.y) * scale}};
    for (int s : {0, 1, 2, 4, 5}) {  // 3 holds text only, and would start play

      menu.OnScreenChange(s);
      // Opens the mission panel too, so that its buttons are checked along with those of the level
      // screen.
      if (s == 1) menu.MissionSelect(0);
      w.Advance(4);  // pop-ins settle
      std::vector<std::pair<std::string, ScreenRect>> boxes;
      for (Selectable* sel : w->FindObjectsOfType<Selectable>())
        boxes.emplace_back(sel->Path(), sel->Owner().GetComponent<UiRect>()->DrawnRect());
      // Guards the loops below, which would pass without checking anything if no controls were
      // found.
      EXPECT_GE(boxes.size(), 3u);
      const std::string where = fmt::format("{}x{} screen {}", screen.x, screen.y, s);
      for (size_t i = 0; i < boxes.size(); ++i) {
        const ScreenRect& r = boxes[i].second;
        EXPECT_TRUE(r.Inside({{0, 0}, {screen.x, bannerTop}})) << where << ": " << boxes[i].first;
        EXPECT_FALSE(r.Overlaps(topBanner)) << where << ": " << boxes[i].first << " under the top banner";
        // Starting at i + 1 compares each pair once and never a box with itself; four boxes make
        // six comparisons.
        for (size_t j = i + 1; j < boxes.size(); ++j)
          EXPECT_FALSE(r.Overlaps(boxes[j].second)) << where << ": " << boxes[i].first << " / " << boxes[j].first;
      }
    }
  }
}

}  // namespace
}  // namespace ember::test

namespace ember::test {
namespace {

TEST(WaitScreen, SaysWhereTheWaitLeads) {
  // Each direction gets a fresh world, so neither the preference nor the texts of the first pass
  // can reach the second.
  for (const int toGame : {1, 0}) {
    SCOPED_TRACE(toGame);
    TestWorld w;
    w->scenes.Add("Loading", frontend::LoadingScene(frontend::kForestWaitWords));
    w->scenes.Add("GamePlay", [](World&) {});
    w->scenes.Add("MainMenu", [](World&) {});
    // Set before the load, since the scene picks its words from it.
    w->Get<Prefs>().SetInt("ToGame", toGame);
    w->LoadSceneNow(0);
    // A single frame is enough to build the texts, and they are read before the wait leads on to
    // another scene.
    w.Frames(1);
    const frontend::WaitWords& said =
        toGame == 1 ? frontend::kForestWaitWords.loading : frontend::kForestWaitWords.leaving;
    // Both the subtitle and the tip must match the chosen set, which gives two.
    int found = 0;
    for (const Text* text : w->FindObjectsOfType<Text>())
      if (text->text == said.subtitle || text->text == said.tip) ++found;
    EXPECT_EQ(found, 2);
  }
}

}  // namespace
}  // namespace ember::test
