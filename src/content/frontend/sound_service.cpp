/*
 * Creates the SoundManager object with its three audio sources and fills its clip fields from the
 * world's resources. The clips must therefore be registered before AddSoundManager runs. Clips
 * that only some modes have are looked up first and stay null where they are missing, so code that
 * plays them has to allow for that.
 */
#include "content/frontend/frontend_scenes.h"
#include "game/frontend/sound_manager.h"

namespace ember::frontend {
namespace {

Ref<AudioSource> AddSource(World& world, Object& parent, const char* name, const char* clip, bool loop) {
  Object& o = world.CreateObject(name, &parent);
  auto& source = o.AddComponent<AudioSource>();
  // The FX source passes null and starts without a clip.
  if (clip) source.clip = world.resources.Get<AudioClip>(clip);
  source.loop = loop;
  source.playOnAwake = loop;  // music starts when its source is switched on
  return source;
}

}  // namespace

void AddSoundManager(World& world) {
  Object& root = world.CreateObject("SoundManager");
  auto clip = [&world](const char* name) { return world.resources.Get<AudioClip>(name); };
  // Voices and music that only some modes have: none in the others.
  auto modeClip = [&world](const char* name) {
    return world.resources.Has<AudioClip>(name) ? world.resources.Get<AudioClip>(name) : nullptr;
  };
  SoundManager& sounds = root.AddComponent<SoundManager>();
  sounds.MainMenu = AddSource(world, root, "MainMenuMusic", "MusicMenu", true);
  sounds.GamePlay = AddSource(world, root, "GamePlayMusic", "MusicDay", true);
  // Both music sources are set to play on awake, so they are switched off here, before either is
  // wanted.
  sounds.GamePlay->SetEnabled(false);  // the gameplay hub switches it on
  sounds.MainMenu->SetEnabled(false);  // and the menu its own
  sounds.FX = AddSource(world, root, "FX", nullptr, false);
  sounds.Win = clip("Win");
  sounds.Click = clip("Click");
  sounds.PickUp = clip("PickUp");
  sounds.Putsound = clip("Put");
  sounds.TypingSound = clip("Typing");
  sounds.Buying = clip("Buy");
  sounds.ObjectPut = clip("ObjectPut");
  sounds.DoorOpen = clip("DoorOpen");
  sounds.SwingSound = clip("Swing");
  sounds.CarDoorSsound = clip("CarDoor");
  sounds.scanHelp = modeClip("VoiceScanHelp");
  sounds.NightSound = modeClip("MusicNight");
  sounds.DaySound = clip("MusicDay");
  sounds.Followme = modeClip("VoiceFollowMe");
  sounds.ZOmbieDead = modeClip("ZombieDeath");
  sounds.Lose = clip("Lose");
  sounds.GunSHot = clip("GunShot");
  sounds.EngineSound = clip("EngineStart");
  // Missing lines are skipped, so the list holds no nulls, but an index is not the voice's number:
  // with only VoiceComeIn1 present, it sits at 0.
  for (const char* line : {"VoiceComeIn0", "VoiceComeIn1"})
    if (auto said = modeClip(line)) sounds.comein.push_back(said);
  sounds.JumpSounds = {clip("FootstepEarth0"), clip("FootstepEarth1"), clip("FootstepGrass0")};
}

}  // namespace ember::frontend
