#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

/// The game's one audio service: menu and gameplay music, the effects source
/// FX for one-shots, the mute switches and the two stored volumes. Lives from
/// the first scene that holds it until the game ends; later copies remove
/// themselves when they wake.
class SoundManager : public ember::Component {
 public:
  using Clip = std::shared_ptr<ember::AudioClip>;

  /// The live service; set by the first instance, never cleared (reads empty
  /// only once the world that held it is gone).
  static inline ember::Ref<SoundManager> Instance;

  // Sources, each on an object of its own; FX's object is named "FX", which
  // the gameplay mute leaves playing.
  ember::Ref<ember::AudioSource> MainMenu;
  ember::Ref<ember::AudioSource> GamePlay;
  ember::Ref<ember::AudioSource> FX;

  Clip Win, Click, PickUp, Putsound, TypingSound, Buying, ObjectPut, DoorOpen, SwingSound, CarDoorSsound, scanHelp,
      NightSound, DaySound, Followme, ZOmbieDead, Lose, GunSHot, EngineSound;
  std::vector<Clip> comein;      // one drawn at random
  std::vector<Clip> JumpSounds;  // one drawn at random

  float SoundVol = 0;  // last effects volume given to SoundChnage
  float MusicVol = 0;  // last music volume given to MusicChange

  void Awake() override;
  void Start() override;

  // One-shots on FX, each with its own volume scale.
  void PlayClick();
  void PlayWinSound();
  void PlayLose();
  void PlaySScanHelp();
  void PlyaZombieDead();
  void PlyaFollowme();
  void playComein();
  void PlayEngineStart();
  void PlaySwing();
  void playGunShot();
  void playBuy();
  void PlayDoorOpen();
  void PlayPutOn();
  void PlayType();
  void PlayCarDoor();
  void Playput();
  void PlayPickUp();
  void PlayJump();

  // Music.
  void PlayMainMenu();
  void PlayGamePlay();
  void playDayMusic();
  void PlayNightMusic();
  void StopAllBg();

  // Mute switches.
  void SoundMute();
  void EnableSound();
  void MusicMute();
  void EnableMusic();

  // Volumes; "Sound" and "Music" in the preference store.
  void SoundChnage(float Val);
  void MusicChange(float Val);
  void SoundSetter();
  void MusicSetter();
  void SoundAndMusicSet();

 private:
  void OneShot(const Clip& clip, float volumeScale);
  void OneShotOf(const std::vector<Clip>& clips, float volumeScale);
};
