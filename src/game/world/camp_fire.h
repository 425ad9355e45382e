#pragma once
#include <string>
#include <vector>

#include "engine/animation/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// The camp's fire. Logs raise its progress; a full fire levels up, which grows
/// the safe area, halves what each further log gives and how fast the fire
/// burns down. Five seconds after the last log it burns down; at 0 % it goes
/// out and the safe area vanishes, but the level stays. Its level also drives
/// the first play's story. All of it is saved on every change.
class CampFire : public ember::Component {
 public:
  float InteractionRange = 3;  // metres
  int logsInFire = 0;
  ember::Ref<ember::Object> FireParticle;  // the flames; active while the fire burns
  float TotalProgression = 100;
  float CurrentProgression = 0;
  float BaseDecreaseRate = 1;  // per second at level 1
  float BaseAddProgressPerLog = 20;
  float WaitBeforeDecrease = 5;                   // seconds after a log
  std::vector<ember::Ref<ember::Object>> Scales;  // the safe area's size per step
  ember::Ref<ember::Object> SafeRadious;
  int currentScaleIndex = 0;
  ember::Ref<ember::Object> traps;
  ember::Ref<ember::ParticleSystem> zoneParticle;
  ember::Ref<ember::Object> NightLight;
  ember::Ref<ember::Object> FenceArea;
  ember::Ref<ember::Image> ProgressionFiller;
  ember::Ref<ember::Text> ProgressionText;
  ember::Ref<ember::Text> LevelText;
  ember::RoutineId decreaseRoutine;
  bool isDecreasing = false;
  ember::Ref<ember::Object> Bed;
  ember::Ref<ember::Object> InitialLock;
  std::vector<ember::Ref<ember::Object>> LevelUnlocks;  // entry i shows from level i (i >= 2)
  int currentLevel = 1;
  float currentDecreaseRate = 0;
  float currentAddProgressPerLog = 0;

  void Start() override;

  void LogsPuttedIn();
  void LevelUp();
  void LevelUpEvent();
  void UnlockChecks();
  void UpdateUI();
  void SaveCampfireData();
  void LoadCampfireData();
  ember::Routine DecreaseProgressionRoutine();
  ember::Routine SHowTempTxtAfterTime(std::string txt);
  ember::Routine SHoworgTxtAfterTime(std::string txt);

 private:
  void Light(bool on);
  void SetAreaStep(bool burning);
  void RestartBurnDown();
  /// Progress per log and burn-down per second on reaching `level`.
  float PerLogAt(int level) const;
  float RateAt(int level) const;
  bool TutorialRunning() const;  // the hub's part (camp_fire_story.cpp)
};
