/*
 * Drives the hub's GameManager inside a HubScene built on a fresh TestWorld and checks what it
 * leaves in prefs, object activity, the time scale and the audio components. Starting values go in
 * through the scene's prefs and setup callbacks, and delayed effects show up only as a test
 * advances the world's clock. The reward tests turn on one shared flag, rewardedBtnClicked: a
 * request raises it, and an answer through GiveRewardAfterAd lowers it again together with the
 * purpose flags.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "support/hub_scene.h"

namespace ember {
namespace {

TEST(HubStart, FirstPlayOwnsTheFirstAxeAndKeepsTheSpawnerOff) {
  struct Case {
    const char* name;
    int firstPlay;
    bool tutorial, spawnerActive;
  };
  // The key is written only when it is non-zero, so the first case leaves FirstPlay unset, and
  // that is what counts as a first play. Axe0 then becomes 1 and the Axe key appears; on a later
  // play neither is stored, and Axe0 reads as 0.
  for (const Case& c : {Case{"first play", 0, true, false}, Case{"later play", 1, false, true}}) {
    SCOPED_TRACE(c.name);
    test::TestWorld t;
    test::HubScene scene(t, {.prefs = [&](Prefs& p) {
                           if (c.firstPlay) p.SetInt("FirstPlay", c.firstPlay);
                         }});
    EXPECT_EQ(scene.hub().IsTutorial, c.tutorial);
    EXPECT_EQ(scene.spawner().ActiveSelf(), c.spawnerActive);
    EXPECT_EQ(scene.prefs().GetInt("Axe0"), c.tutorial ? 1 : 0);
    EXPECT_EQ(scene.prefs().HasKey("Axe"), c.tutorial);
  }
}

TEST(HubStart, SavedGameObjectiveFollowsTheRescues) {
  // 2 and 3 lie on either side of the switch: below 3 the children are still missing, from 3 on
  // the camp is defended.
  for (int saved : {2, 3}) {
    test::TestWorld t;
    test::HubScene scene(t, {.prefs = [&](Prefs& p) {
                           p.SetInt("FirstPlay", 1);
                           p.SetInt("AllowSaving", 1);
                           p.SetInt("CurrentSave", saved);
                         }});
    // The objective is typed out at 0.05 s a character. The longer text has 47 characters and
    // needs about 2.4 s, so both are complete by now.
    t.Advance(4);
    EXPECT_EQ(scene.Objective(),
              saved < 3 ? "Gather Resources and Find The Missing Childerns" : "Defend your Camp and Protect Childern");
  }
}

TEST(HubTimer, CountsMinutesAcrossGames) {
  test::TestWorld t;
  test::HubScene scene(t, {.prefs = [](Prefs& p) { p.SetInt("TimeFor", 4); }});
  // 59.5 s is still short of a minute, so the stored 4 stands. The next 61 s make 120.5 s in all,
  // two whole minutes, and 4 becomes 6.
  t.Advance(59.5f, 0.1f);
  EXPECT_EQ(scene.prefs().GetInt("TimeFor"), 4);
  t.Advance(61, 0.1f);
  EXPECT_EQ(scene.prefs().GetInt("TimeFor"), 6);
}

TEST(HubRewards, PendingRequestsAndAnswers) {
  test::TestWorld t;
  // Without a facade no answer arrives by itself, so the test plays that side by calling
  // GiveRewardAfterAd.
  test::HubScene scene(t, {.facade = false});
  GameManager& hub = scene.hub();
  // Set a request pending by hand, as a facade that has not answered yet would leave it.
  hub.rewardedBtnClicked = true;
  // The purpose of the pending request. The refused CraftingAd request must neither replace it nor
  // join it.
  hub.Revive = true;
  hub.ShowRewardedAdFor("CraftingAd");  // ignored while pending
  EXPECT_FALSE(hub.CraftingAd);
  EXPECT_TRUE(hub.Revive);
  hub.AxeAd = false;
  hub.rewardedBtnClicked = true;
  // A refusal clears the purpose along with the pending flag, so a later grant finds no stale
  // Revive to act on.
  hub.GiveRewardAfterAd(false);
  EXPECT_FALSE(hub.Revive);
  EXPECT_FALSE(hub.rewardedBtnClicked);

  // With no facade nobody could answer, so a request is refused at once and
  // the next one is accepted.
  hub.ShowRewardedAdFor("CraftingAd");
  EXPECT_FALSE(hub.rewardedBtnClicked);
  EXPECT_FALSE(hub.CraftingAd);
  hub.ShowRewardedAdForItem("GunAd", 3);
  EXPECT_FALSE(hub.rewardedBtnClicked);
  // The item's index is stored even though the request itself was refused.
  EXPECT_EQ(hub.CurrentRewardIdx, 3);
}

TEST(HubRewards, ItemRequestsKeepThePurposeAndATrueAnswerGrantsBoth) {
  test::TestWorld t;
  test::HubScene scene(t, {.setup = [](GameManager& hub) {
                         hub.CraftingInspector = hub.GetWorld().CreateObject("Inspector");
                         // Hidden at the start, so that its being active later shows that the
                         // crafting reward ran.
                         hub.CraftingInspector->SetActive(false);
                       }});
  GameManager& hub = scene.hub();
  scene.facade()->canShowRewarded = false;  // a dialog is up: the facade neither shows nor answers
  hub.ShowRewardedAdFor("CraftingAd");
  // An item request is let through while another is pending. It adds AxeAd beside CraftingAd, and
  // the single answer below settles both.
  hub.ShowRewardedAdForItem("AxeAd", 1);
  EXPECT_TRUE(hub.CraftingAd);
  EXPECT_TRUE(hub.AxeAd);
  EXPECT_TRUE(hub.rewardedBtnClicked);
  hub.CurrentItem = 5;
  hub.GiveRewardAfterAd(true);
  EXPECT_TRUE(hub.CraftingInspector->ActiveSelf()) << "the crafting reward reselects the refill recipe";
  EXPECT_FALSE(hub.CraftingAd || hub.AxeAd || hub.rewardedBtnClicked);

  // "AxeAd" by name sets no purpose: the answer grants nothing.
  hub.CraftingInspector->SetActive(false);
  hub.ShowRewardedAdFor("AxeAd");
  // The request is pending all the same and has to be answered before the flag drops.
  EXPECT_TRUE(hub.rewardedBtnClicked);
  hub.GiveRewardAfterAd(true);
  EXPECT_FALSE(hub.CraftingInspector->ActiveSelf());
}

TEST(HubRewards, TheFacadeWithNoAdsAnswersFalseAtOnceAndAgainWhenItsDialogCloses) {
  test::TestWorld t;
  int dialogs = 0;
  // The template's callback runs for each copy made, which gives the number of dialogs opened.
  t->templates.Add("NoAd", [&](Object&) { ++dialogs; });
  test::HubScene scene(t);
  scene.facade()->rewardedAdNotAvailable = "NoAd";
  GameManager& hub = scene.hub();
  hub.ShowRewardedAdFor("Revive");
  // Already false here: the facade answered inside the call, in the same step that opened its
  // dialog.
  EXPECT_FALSE(hub.rewardedBtnClicked);
  EXPECT_EQ(dialogs, 1);
  hub.ShowRewardedAdForItem("AxeAd", 1);  // ignored by the facade while its dialog shows
  EXPECT_TRUE(hub.rewardedBtnClicked);
  // Nothing clicks the dialog; it closes by itself within these ten seconds.
  t.Advance(10.2f, 0.1f);
  EXPECT_FALSE(hub.rewardedBtnClicked) << "the dialog's close answers the pending request";
  EXPECT_EQ(t->Find("NoAd (Clone)"), nullptr);
}

TEST(HubPause, PauseStopsTimeAndMutesResumeUndoesIt) {
  test::TestWorld t;
  test::HubScene scene(t);
  // The two sources differ in their object's name. A pause switches off the one on Music and
  // spares the one on FX.
  Object& music = t->CreateObject("Music");
  auto& source = music.AddComponent<AudioSource>();
  Object& fx = t->CreateObject("FX");
  auto& effects = fx.AddComponent<AudioSource>();
  Object& ears = t->CreateObject("Ears");
  auto& listener = ears.AddComponent<AudioListener>();
  t.Frames(1);
  GameManager& hub = scene.hub();
  // Raised by hand because resuming is expected to lower it, besides restoring time and sound.
  hub.Shield = true;
  hub.PauseClick();
  EXPECT_EQ(t->time.timeScale, 0);
  EXPECT_TRUE(hub.PausePanl->ActiveSelf());
  EXPECT_FALSE(source.Enabled());
  EXPECT_FALSE(listener.Enabled());
  EXPECT_TRUE(effects.Enabled()) << "the effects source plays the clicks of the pause panel";
  hub.ResumeClick();
  EXPECT_EQ(t->time.timeScale, 1);
  EXPECT_FALSE(hub.PausePanl->ActiveSelf());
  EXPECT_TRUE(source.Enabled());
  EXPECT_TRUE(listener.Enabled());
  EXPECT_FALSE(hub.Shield);
}

TEST(HubSound, ASecondMuteForgetsWhatTheFirstSwitchedOff) {
  test::TestWorld t;
  test::HubScene scene(t);
  auto& first = t->CreateObject("First").AddComponent<AudioSource>();
  auto& second = t->CreateObject("Second").AddComponent<AudioSource>();
  t.Frames(1);
  GameManager& hub = scene.hub();
  // Already off when the first mute comes, so that mute switches off, and remembers, First but not
  // Second.
  second.SetEnabled(false);
  hub.TurnOffSound();
  second.SetEnabled(true);
  // Now Second is on and First is off. This mute's record holds Second alone and takes the place
  // of the earlier one, so First is not brought back.
  hub.TurnOffSound();
  hub.TurnOnSound();
  EXPECT_FALSE(first.Enabled());
  EXPECT_TRUE(second.Enabled());
  // The flag reports sound as on although First stays silent.
  EXPECT_TRUE(hub.isSoundOn);
}

TEST(HubExits, FreshRestartKeepsOnlyWhatWasPaidFor) {
  test::TestWorld t;
  test::HubScene scene(t, {.prefs = [](Prefs& p) {
                         p.SetInt("FirstPlay", 1);
                         p.SetInt("Woods", 7);
                         p.SetString("BagStacks", "1:2");
                         p.SetInt("Remove_Ads", 1);
                         p.SetInt("ADS_KEY", 1);
                         p.SetInt("Scarl_IAP", 1);
                       }});
  // Time stands still, as a pause leaves it; the 1 checked below shows that the restart sets it
  // going again.
  t->time.timeScale = 0;
  scene.hub().FreshRestart();
  t.Frames(1);
  EXPECT_EQ(t->ActiveSceneName(), "Loading");
  EXPECT_EQ(t->time.timeScale, 1);
  std::vector<std::string> kept = scene.prefs().Keys();
  // FirstPlay, Woods and BagStacks are wiped and the three purchase keys stay. ToGame was not
  // there before: the restart writes it for the loader. The comparison also depends on order, here
  // alphabetical.
  EXPECT_EQ(kept, (std::vector<std::string>{"ADS_KEY", "Remove_Ads", "Scarl_IAP", "ToGame"}));
  EXPECT_EQ(scene.prefs().GetInt("ToGame"), 1);
}

TEST(HubExits, MenuAndRestartTellTheLoaderWhereToGo) {
  for (bool restart : {true, false}) {
    test::TestWorld t;
    test::HubScene scene(t);
    if (restart)
      scene.hub().Restart();
    else
      scene.hub().gotoMenu();
    t.Frames(1);
    EXPECT_EQ(t->ActiveSceneName(), "Loading");
    // Both exits load the same scene, so this value is what tells them apart: 1 leads back into
    // the game, 0 to the menu.
    EXPECT_EQ(t->Get<Prefs>().GetInt("ToGame"), restart ? 1 : 0);
    EXPECT_FALSE(GameManager::Instance) << "the hub ends with its scene";
  }
}

}  // namespace
}  // namespace ember
