#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ember {
class AudioClip;
class Object;
class Text;
class Timeline;
namespace kits {
class VehicleController;
}
}  // namespace ember
class AchivementChecker;
class AiControl;
class RulesSetter;
class SoldierAi;
class ZombieAi;

/// The controller of a checkpoint level (an outbreak: zombies, a road
/// checkpoint where people are examined, healing and drives). LevelNo picks
/// one of seven scripts. The hub keeps it as CLevel; everything else reaches
/// it there. The script is in level_handler.cpp, the checkpoint procedure in
/// checkpoint_procedure.cpp and the level-2 tutorial in checkpoint_tutorial.cpp.
class LevelHandler : public ember::Component {
 public:
  int LevelNo = 0;                                        // 1 to 7
  std::vector<ember::Ref<ember::Object>> Arrows;          // guide markers, by index
  std::vector<ember::Ref<ember::Object>> PlayerPos;       // [0] start, [1] where a drive leaves the player
  ember::Ref<ember::kits::VehicleController> CurrentCar;  // levels 4 and 7; carries a CarPlayer
  ember::Ref<ember::Object> DummyCar;                     // stands where the car was left
  ember::Ref<ember::Object> Zombiesobj;                   // the group of the level's zombies
  std::vector<ember::Ref<ZombieAi>> Zombies;              // counted by levels 1 and 5
  bool SkipScene = false;                                 // the level-1 intro was skipped
  int TotalKill = 0;
  int CurrentKill = 0;
  ember::Ref<SoldierAi> CurrentSoldier;
  std::vector<ember::Ref<AiControl>> Ais;  // the queue at the checkpoint, in scene order
  ember::Ref<AiControl> CurrentAi;         // the person being examined
  ember::Ref<ember::Timeline> StartScene;  // the level's own intro (levels 4 and 7)
  ember::Ref<ember::Timeline> LastScene;   // the level's end cut-scene
  ember::Ref<ember::Object> PauseBtn;      // continues the level-4 intro
  ember::Ref<ember::Object> Timer;         // carries a TimerCountdown: counts from each showing
  ember::Ref<ember::Object> HalfInfectedCanves;
  std::vector<ember::Ref<ember::Object>> LookAts;  // tutorial look targets
  ember::Ref<AchivementChecker> Achievement;
  ember::Ref<ember::Object> Meter;  // the thermometer (ThermaMeter)
  ember::Ref<RulesSetter> Rules;
  ember::Ref<ember::Object> Scanner;                     // the cloth scanner (ClothScaner)
  ember::Ref<ember::Object> REDZONE;                     // the danger zone of level 1
  std::vector<ember::Ref<ember::Object>> TalkingCanves;  // talk k is entry k
  ember::Ref<ember::Object> KillCounter;                 // kills, or people examined
  int TotalSurvivor = 0;
  int CurrentSurvivor = 0;
  int Objno = 0;  // objective steps taken
  int WrongCount = 0;
  bool TutorialDone = false;
  ember::Ref<ember::Text> CurrentKillTxt;
  ember::Ref<ember::Text> TotalKillText;
  std::shared_ptr<ember::AudioClip> BandageSound;
  std::shared_ptr<ember::AudioClip> boxopen;
  bool Zombiefollow = false;  // level 5: the zombies hunt the player
  bool IsFree = false;        // the next level gun taken costs nothing

  // --- the level script (level_handler.cpp) ---
  void Start() override;
  void InitializePlayerData();
  void SetPlayeerPositionandRotation(ember::Object& pos);
  void ObjectiveUpdate();
  void AfterStop();
  void SkipScenee();
  void KillCount();
  void HitCounter();
  void FreeGun();
  void playBoxOpen();
  void InitialValues();
  ember::Routine InitializeLevel();
  ember::Routine AfterCutscene();
  ember::Routine PlaySstartSScene();
  ember::Routine PlayingEndScene();
  ember::Routine MajorTalking();

  // --- the checkpoint procedure (checkpoint_procedure.cpp) ---
  void CallPerson();
  void TakePersonToKill();
  void TakePersonToSsafe();
  void SurvivorChecker();
  void WrongSurvivorCheck();
  void UpdateSurvivor();
  /// The kit's pick-up: a tool or a gun into the hand.
  void MoveObjectInHand(ember::Object& g);
  void ThrowObj();
  void PlayHalfInfectedtemp();
  void PlayHalfInfectedscan();
  ember::Routine MakingSOlderMoveOnKill();
  ember::Routine MakingSOlderMoveOnSafe();
  ember::Routine LastCheck();
  ember::Routine Lastsaved();
  ember::Routine resethalfinf();

  // --- the level-2 tutorial (checkpoint_tutorial.cpp) ---
  void NextLook();
  void Hardlook(ember::Object& pos);
  void aftercall();
  void afterMeeter();
  void afterScanning();
  void AfterSafae();
  void PlayInfection();
  ember::Routine TutorialLevel();
  ember::Routine secondpart();
  ember::Routine scanningdelay();

 private:
  bool onetimehalft = false, onetimehalfs = false, onetimevoice = false, onetimecall = false, onetimemeter = false,
       onetimescan = false, onetimesafe = false;
  int Currentlooks = 0;  // the next tutorial look target
  int HitCounts = 0;     // zombie contacts with the player (level 5)

  // Shared steps.
  void ShowTalk(size_t k);
  void SwitchToTalk(size_t k);
  void OnlyArrow(size_t k);
  void ShowArrow(size_t k, bool on);
  void HideAllArrows();
  void SetUpCheckpoint();
  void StartPlay();  // level 1: the end of the intro, or its skip
  ember::Routine Decide(bool save);
  void InHand(ember::Object& g);  // the tool has reached the hand
};
