/*
 * Runs the sound service in a test world with silent output and judges playback by the count of
 * active voices and the state of the sources. The fixture loads a first scene that holds the
 * service, and a second scene holds a rival copy for the scene-load case. Tests reach the service
 * through SoundManager::Instance, so they depend on SetUp having loaded the first scene. Volume
 * changes are checked twice, on the sources and in Prefs.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/sound_manager.h"
#include "support/audio_probe.h"
#include "support/test_world.h"

namespace ember::test {
namespace {

/// The service as a scene holds it: three sources on objects of their own.
SoundManager& AddService(World& world, std::shared_ptr<AudioClip> click) {
  Object& root = world.CreateObject("SoundManager");
  auto& service = root.AddComponent<SoundManager>();
  // Each source gets a child object of its own, because the music mute switches off whole objects
  // and must not take the effects with it.
  auto source = [&](const char* name, bool loop) -> AudioSource& {
    auto& s = world.CreateObject(name, &root).AddComponent<AudioSource>();
    s.loop = loop;
    // Music starts by itself when its object wakes; the effects source waits to be asked.
    s.playOnAwake = loop;
    return s;
  };
  service.MainMenu = source("MainMenuMusic", true);
  service.GamePlay = source("GamePlayMusic", true);
  service.FX = source("FX", false);
  service.Click = std::move(click);
  service.DaySound = SineClip(4, 220);
  service.NightSound = SineClip(4, 110);
  service.GamePlay->clip = service.DaySound;
  return service;
}

class SoundService : public ::testing::Test {
 protected:
  void SetUp() override {
    // Opened before the scene loads, so the sources that play on waking already find an output.
    w->Get<AudioSystem>().Open(AudioOutput::Silent);
    w->scenes.Add("First", [this](World& world) { first = &AddService(world, firstClick); });
    w->scenes.Add("Second", [this](World& world) { AddService(world, SineClip(0.2f, 880)); });
    // Index 0 is "First", the scene added first.
    w->LoadSceneNow(0);
    w.Frames(1);
  }
  SoundManager& Service() { return *SoundManager::Instance; }

  TestWorld w;
  std::shared_ptr<AudioClip> firstClick = SineClip(0.3f, 660);
  SoundManager* first = nullptr;
};

TEST_F(SoundService, OutlivesSceneLoadsAndALaterCopyRemovesItself) {
  // This load is not immediate, unlike LoadSceneNow; the frames after it let the scene arrive and
  // the second copy go.
  w->LoadScene("Second");
  w.Frames(2);
  EXPECT_EQ(SoundManager::Instance.Get(), first);
  int services = 0;
  // Counting by name also catches a copy that lost the Instance role but stayed in the world.
  for (Object* root : w->Roots()) services += root->Name() == "SoundManager";
  EXPECT_EQ(services, 1);
  // The survivor keeps its own clip; the second scene's copy carried a different one.
  EXPECT_EQ(Service().Click, firstClick);
  // Music may already hold voices, so the click is measured as a difference.
  const int before = w->Get<AudioSystem>().ActiveVoices();
  Service().PlayClick();
  EXPECT_EQ(w->Get<AudioSystem>().ActiveVoices(), before + 1);
  EXPECT_TRUE(Service().FX->ignoreListenerPause);  // clicks still sound in a paused game
}

TEST_F(SoundService, EffectsVolumeSwitchesTheSourceAboveATenth) {
  struct Case {
    float volume;
    bool enabled;
  };
  // The limit is exclusive: 0.1 switches the source off and 0.11 switches it on. The volume is
  // applied and stored either way.
  for (Case c : {Case{0.1f, false}, Case{0.11f, true}, Case{0, false}, Case{1, true}}) {
    Service().SoundChnage(c.volume);
    EXPECT_EQ(Service().FX->Enabled(), c.enabled) << c.volume;
    EXPECT_FLOAT_EQ(Service().FX->volume, c.volume);
    EXPECT_FLOAT_EQ(w->Get<Prefs>().GetFloat("Sound"), c.volume);
  }
  // One music volume drives both music sources and is stored once.
  Service().MusicChange(0.25f);
  EXPECT_FLOAT_EQ(Service().MainMenu->volume, 0.25f);
  EXPECT_FLOAT_EQ(Service().GamePlay->volume, 0.25f);
  EXPECT_FLOAT_EQ(w->Get<Prefs>().GetFloat("Music"), 0.25f);
}

TEST_F(SoundService, FreshInstallIsAudibleButStoredVolumesApplyAsStored) {
  // Started with nothing stored: both audible.
  EXPECT_TRUE(Service().FX->Enabled());
  EXPECT_GT(Service().FX->volume, 0.5f);
  EXPECT_GT(Service().GamePlay->volume, 0.1f);
  // Applying the store itself reads 0 for what was never stored.
  Service().SoundAndMusicSet();
  // Zero here also shows that the audible starting volumes were not written to the store.
  EXPECT_EQ(Service().MainMenu->volume, 0);
  EXPECT_EQ(Service().GamePlay->volume, 0);
  EXPECT_EQ(Service().FX->volume, 0);
  EXPECT_TRUE(Service().FX->Enabled());  // it leaves the switch alone
  // Below the tenth, so RestoreVolumes must switch the source off, which SoundAndMusicSet does not
  // do.
  w->Get<Prefs>().SetFloat("Sound", 0.05f);
  Service().RestoreVolumes();
  EXPECT_FALSE(Service().FX->Enabled());
}

TEST_F(SoundService, MusicSwitchesAndMutes) {
  Service().PlayMainMenu();
  EXPECT_TRUE(Service().MainMenu->Enabled());
  EXPECT_FALSE(Service().GamePlay->Enabled());
  Service().StopAllBg();
  Service().PlayGamePlay();
  EXPECT_TRUE(Service().GamePlay->Enabled());
  EXPECT_FALSE(Service().MainMenu->Enabled());

  Service().PlayNightMusic();
  // Moves the four-second night track well past its start, so a time near 0 after the switch back
  // can only mean a restart.
  w.Advance(1);
  EXPECT_EQ(Service().GamePlay->clip, Service().NightSound);
  Service().playDayMusic();
  EXPECT_EQ(Service().GamePlay->clip, Service().DaySound);
  EXPECT_TRUE(Service().GamePlay->IsPlaying());
  EXPECT_LT(Service().GamePlay->Time(), 0.05f);  // the day track starts over

  // The mute leaves the effects object alone, as the gameplay mute expects.
  Service().MusicMute();
  EXPECT_FALSE(Service().MainMenu->Owner().ActiveSelf());
  EXPECT_FALSE(Service().GamePlay->Owner().ActiveSelf());
  EXPECT_TRUE(Service().FX->IsActiveAndEnabled());
  Service().EnableMusic();
  EXPECT_TRUE(Service().GamePlay->IsActiveAndEnabled());
  Service().SoundMute();
  // Taken after the mute, so an unchanged count means that the click added no voice.
  const int before = w->Get<AudioSystem>().ActiveVoices();
  Service().PlayClick();
  EXPECT_EQ(w->Get<AudioSystem>().ActiveVoices(), before);
  Service().EnableSound();
  EXPECT_TRUE(Service().FX->Enabled());
}

TEST_F(SoundService, RandomOneShotsDrawFromTheirListAndEmptyListsStaySilent) {
  const int before = w->Get<AudioSystem>().ActiveVoices();
  Service().PlayJump();  // no clips: nothing, and no fault
  Service().playComein();
  EXPECT_EQ(w->Get<AudioSystem>().ActiveVoices(), before);
  Service().JumpSounds = {SineClip(0.5f, 300), SineClip(0.5f, 400)};
  // No frame runs between the plays, so the half-second clips overlap: three voices from two clips
  // show that a new shot does not cut off the last.
  for (int i = 0; i < 3; ++i) Service().PlayJump();
  EXPECT_EQ(w->Get<AudioSystem>().ActiveVoices(), before + 3);
}

}  // namespace
}  // namespace ember::test
