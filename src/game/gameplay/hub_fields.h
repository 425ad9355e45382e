#pragma once
#include <vector>

#include "engine/core/ref.h"

namespace ember {
class AudioListener;
class AudioSource;
class Object;
class Text;
namespace kits {
class FirstPersonController;
class InteractionManager;
}  // namespace kits
}  // namespace ember

class playerData;
class PlayerUi;
class CreatureSpawning;
class CampFire;
class LevelManager;
namespace Melvar {
class LightingManager;
}

/// Fields of GameManager: the hub's own fields: references, shared flags, rewarded-ad state, sound state.
struct HubFields {
  // The world and the player. pf, Pu, InteeractionManager, interactionmanageer,
  // FpeGamemenu and Spawner are handed over by the level controller at its start.
  ember::Ref<ember::Object> Env;     // made from the "ENV" template when the hub is enabled
  ember::Ref<ember::Object> Player;  // the rig's object
  ember::Ref<playerData> pf;
  ember::Ref<PlayerUi> Pu;
  ember::Ref<ember::Object> InteeractionManager;  // the object of the interaction rules
  ember::Ref<ember::kits::InteractionManager> interactionmanageer;
  ember::Ref<ember::kits::FirstPersonController> FpeGamemenu;  // holds the look-smoothing switch
  ember::Ref<CreatureSpawning> Spawner;
  ember::Ref<ember::Object> Playerpos;  // moved to the spawn point by the level controller
  ember::Ref<ember::Object> PlayerCore;
  ember::Ref<ember::Object> PlayerUiCanvas;
  ember::Ref<ember::Object> IndicationCanves;
  ember::Ref<Melvar::LightingManager> DaySystem;
  ember::Ref<::CampFire> CampFire;
  ember::Ref<LevelManager> levelManager;

  // Shared flags.
  bool IsTutorial = false;  // the first-play tutorial runs
  bool Shield = false;      // the player takes no damage
  bool IsSafe = false;      // the player stands in the camp's safe area
  bool IsNight = false;
  bool HaveSpawned = false;
  bool isSpawningRoutineRunning = false;
  bool isHealing = false;
  float lastDamageTime = 0;   // seconds of game time
  float TimeToHealAgain = 5;  // seconds after the last damage before healing starts
  bool isHungerRoutineRunning = false;

  // HUD.
  ember::Ref<ember::Object> PausePanl;
  ember::Ref<ember::Object> AdLoading;
  ember::Ref<ember::Object> RewardedWeapons;
  ember::Ref<ember::Text> DayNumberTxt;

  // What the last mute switched off.
  std::vector<ember::Ref<ember::AudioSource>> activeAudioSources;
  std::vector<ember::Ref<ember::AudioListener>> activeAudioListeners;
  bool isSoundOn = true;

  // Rewarded ads: one flag per purpose (RewardedAdType), set while its request is pending.
  bool NightVisionAd = false;
  bool FlashLightAd = false;
  bool FastScanAd = false;
  bool Gun = false;
  bool AQM = false;
  bool Pistol = false;
  bool SkipVideo = false;
  bool Revive = false;
  bool AxeAd = false;
  bool GunAd = false;
  bool CraftingAd = false;
  bool rewardedBtnClicked = false;  // a request waits for its answer
  int CurrentRewardIdx = 0;         // the axe or gun an item request is for
  ember::Ref<ember::Object> objforgun;
  ember::Ref<ember::Object> CurrentHolding;
  ember::Ref<ember::Object> FireBtn;
  ember::Ref<ember::Object> ThrowButton;
};
