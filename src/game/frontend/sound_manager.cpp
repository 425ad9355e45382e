/*
 * Plays one-shot effects through FX and background music through MainMenu and GamePlay. The public
 * one-shots hand a clip and a volume scale to OneShot, which skips an unassigned clip; random
 * picks pass through OneShotOf first. Music is switched at two levels: the play and stop methods
 * flip the source components, the mute pair flips the objects that hold them. Volume changes go to
 * the preference store as well as to the sources, and SoundAndMusicSet applies the stored values
 * again.
 */
#include "game/frontend/sound_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"

using namespace ember;

void SoundManager::Awake() {
  if (Instance && Instance.Get() != this) {
    // A later scene's copy: the first service keeps playing. Deactivated at
    // once so that its sources are never heard, destroyed at the frame's end.
    Object& copy = Owner();
    copy.SetActive(false);
    GetWorld().Destroy(copy);
    return;
  }
  Instance = this;
  GetWorld().DontDestroyOnLoad(Owner());
}

void SoundManager::Start() {
  // Exempts FX from a pause of the audio listener; the two music sources do not get this flag
  // here.
  if (FX) FX->ignoreListenerPause = true;
}

void SoundManager::OneShot(const Clip& clip, float volumeScale) {
  if (clip) FX->PlayOneShot(clip, volumeScale);
}

void SoundManager::OneShotOf(const std::vector<Clip>& clips, float volumeScale) {
  if (clips.empty()) return;  // nothing to draw from: silence rather than a fault
  // The draw relies on Range leaving out its upper bound: three clips must give 0, 1 or 2.
  OneShot(clips[static_cast<size_t>(GetWorld().random.Range(0, static_cast<int>(clips.size())))], volumeScale);
}

void SoundManager::PlayClick() { OneShot(Click, 2.6f); }
void SoundManager::PlayWinSound() { OneShot(Win, 0.6f); }
void SoundManager::PlayLose() { OneShot(Lose, 1.3f); }
void SoundManager::PlaySScanHelp() { OneShot(scanHelp, 1.8f); }
void SoundManager::PlyaZombieDead() { OneShot(ZOmbieDead, 2.0f); }
void SoundManager::PlyaFollowme() { OneShot(Followme, 2.0f); }
void SoundManager::playComein() { OneShotOf(comein, 2.0f); }
void SoundManager::PlayEngineStart() { OneShot(EngineSound, 2.5f); }
void SoundManager::PlaySwing() { OneShot(SwingSound, 2.0f); }
void SoundManager::playGunShot() { OneShot(GunSHot, 1.6f); }
void SoundManager::playBuy() { OneShot(Buying, 2.0f); }
void SoundManager::PlayDoorOpen() { OneShot(DoorOpen, 1.5f); }
void SoundManager::PlayPutOn() { OneShot(ObjectPut, 1.6f); }
void SoundManager::PlayType() { OneShot(TypingSound, 2.0f); }
void SoundManager::PlayCarDoor() { OneShot(CarDoorSsound, 1.5f); }
void SoundManager::Playput() { OneShot(Putsound, 3.0f); }
void SoundManager::PlayPickUp() { OneShot(PickUp, 1.8f); }
void SoundManager::PlayJump() { OneShotOf(JumpSounds, 1.5f); }

void SoundManager::PlayMainMenu() {
  MainMenu->SetEnabled(true);
  GamePlay->SetEnabled(false);
}

void SoundManager::PlayGamePlay() {
  MainMenu->SetEnabled(false);
  GamePlay->SetEnabled(true);
}

void SoundManager::playDayMusic() {
  // Swaps the track and starts it without enabling the source; that is left to PlayGamePlay.
  GamePlay->clip = DaySound;
  GamePlay->Play();
}

void SoundManager::PlayNightMusic() {
  GamePlay->clip = NightSound;
  GamePlay->Play();
}

void SoundManager::StopAllBg() {
  MainMenu->SetEnabled(false);
  GamePlay->SetEnabled(false);
}

void SoundManager::SoundMute() { FX->SetEnabled(false); }
void SoundManager::EnableSound() { FX->SetEnabled(true); }

void SoundManager::MusicMute() {
  // Works on the object, not the component, so a mute survives PlayMainMenu and PlayGamePlay,
  // which change just the component's flag.
  MainMenu->Owner().SetActive(false);
  GamePlay->Owner().SetActive(false);
}

void SoundManager::EnableMusic() {
  MainMenu->Owner().SetActive(true);
  GamePlay->Owner().SetActive(true);
}

void SoundManager::SoundChnage(float Val) {
  SoundVol = Val;
  GetWorld().Get<Prefs>().SetFloat("Sound", Val);
  SoundSetter();
}

void SoundManager::MusicChange(float Val) {
  MusicVol = Val;
  GetWorld().Get<Prefs>().SetFloat("Music", Val);
  MusicSetter();
}

void SoundManager::SoundSetter() {
  FX->volume = SoundVol;
  // A value of 0.1 or less turns the source off; a higher one turns it on again, even after
  // SoundMute.
  FX->SetEnabled(SoundVol > 0.1f);
}

void SoundManager::MusicSetter() {
  MainMenu->volume = MusicVol;
  GamePlay->volume = MusicVol;
  Log::Debug("Music volume {}", MusicVol);
}

void SoundManager::SoundAndMusicSet() {
  Prefs& prefs = GetWorld().Get<Prefs>();
  float music = prefs.GetFloat("Music");
  MainMenu->volume = music;
  GamePlay->volume = music;
  FX->volume = prefs.GetFloat("Sound");
}
