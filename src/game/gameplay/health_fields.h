#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ember {
class AudioClip;
class Image;
class Object;
class Text;
}  // namespace ember

/// Fields of GameManager: health, hunger, death and revive, food and fishing.
/// isHealing, lastDamageTime, TimeToHealAgain, isHungerRoutineRunning and
/// Shield are the hub's own (hub_fields.h): its per-frame check reads them.
struct HealthFields {
  float TotalHealth = 100;
  float CurrentHealth = 100;
  float TotalHunger = 100;
  float CurrentHunger = 100;  // 100 is a full stomach
  float HungerDecreasePercent = 10;
  float HungerDecreaseInterval = 30;  // seconds of game time
  bool IsDead = false;

  float duration = 10;  // seconds of the revive countdown
  ember::RoutineId timerRoutine;
  ember::RoutineId healRoutine;    // the regeneration that runs, if any
  ember::RoutineId hungerRoutine;  // the drain that runs, if any

  // HUD.
  ember::Ref<ember::Image> HealthFiller, HungerFiller;
  ember::Ref<ember::Object> Blood;      // the hurt overlay; it hides itself again
  ember::Ref<ember::Object> RevivePnl;  // shown at death
  ember::Ref<ember::Image> fillImage;   // the countdown ring
  ember::Ref<ember::Text> countdownText;
  ember::Ref<ember::Object> ReviveWithAdBtn;

  std::shared_ptr<ember::AudioClip> DeathSound, eatsound, CookMeatSound, FishSound, FishCatchSound;

  // Fishing. The fishing zone sets and clears the spot and its three position holders.
  ember::Ref<ember::Object> CurrentFishingSpot;
  ember::Ref<ember::Object> CurrentPlayerLookat;  // where the player stands and looks while fishing
  ember::Ref<ember::Object> FishingHookPos;       // where the hook flies to
  ember::Ref<ember::Object> FishDropPos;          // where the caught fish lands
  glm::vec3 CurrentHokPos{0};                     // the hook's world position when the cast began
  std::string FishObj;                            // the fish's template
  ember::Ref<ember::Object> StartFishBtn, CatchFishBtn;
  ember::Ref<ember::Object> FishroadError;  // shown when a fishing spot is entered without the rod
};
