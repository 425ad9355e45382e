// Health and hunger: damage, regeneration, the hunger drain, death, the revive
// countdown and the revive itself.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/world/creature_spawning.h"
#include "kits/firstperson/first_person_controller.h"

using namespace ember;

namespace {

constexpr float kHealShare = 0.05f;   // of TotalHealth, per regeneration step
constexpr float kHungryHealWait = 2;  // seconds between checks while hunger is empty
constexpr float kDeathVolume = 1.5f;
constexpr float kReviveHunger = 100;       // added to hunger by a revive, then clamped
constexpr float kLookAheadAfterMove = 10;  // metres ahead of a position holder the view turns to

void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void GameManager::UpdateUI() {
  if (HealthFiller) HealthFiller->fillAmount = CurrentHealth / TotalHealth;
  if (HungerFiller) HungerFiller->fillAmount = CurrentHunger / TotalHunger;
}

// Damage is refused while the player is dead or shielded, so the death steps below run once per
// death, until a revive clears IsDead.
void GameManager::SetPlayerDamage(int dmg) {
  if (IsDead || Shield) return;
  CurrentHealth = std::clamp(CurrentHealth - static_cast<float>(dmg), 0.0f, TotalHealth);
  SetActive(Blood, true);
  // A stopped routine never reaches its own last lines, so the flag and the id are cleared here
  // for it. With isHealing left true, Update would not start healing again.
  isHealing = false;
  lastDamageTime = static_cast<float>(GetWorld().time.time);
  if (healRoutine) StopRoutine(healRoutine);
  healRoutine = {};
  if (!isHungerRoutineRunning) hungerRoutine = StartRoutine(HungerDrainRoutine());
  UpdateUI();
  if (CurrentHealth > 0) return;

  IsDead = true;
  Log::Info("Player is Dead!");
  if (Spawner) {
    Spawner->RemoveAllMonster1();
    Spawner->RemoveAllMonster2();
  }
  SetActive(RevivePnl, true);
  // The dead stand still under the panel; the revive lets them go again.
  if (FpeGamemenu) FpeGamemenu->SetFrozen(true);
  PlayEffect(DeathSound, kDeathVolume);
  StartFillDown();
  // Ends the drain through its flag: it wakes, takes one more step and leaves its loop.
  isHungerRoutineRunning = false;
}

Routine GameManager::HealRoutine() {
  isHealing = true;
  World& world = GetWorld();
  while (CurrentHealth < TotalHealth && world.time.time - lastDamageTime >= TimeToHealAgain && !IsDead) {
    // Hunger at zero pauses healing instead of ending it: isHealing stays true, and each pass
    // tests damage, death and full health again.
    if (CurrentHunger <= 0) {
      Log::Info("You need food to heal!");
      co_await Seconds(kHungryHealWait);
      continue;
    }
    // With 100 total health a step gives 5, so healing from 80 takes four steps.
    CurrentHealth = std::clamp(CurrentHealth + kHealShare * TotalHealth, 0.0f, TotalHealth);
    UpdateUI();
    // A full stomach heals every 5 s, a nearly empty one every 10 s.
    const float fullness = std::clamp(CurrentHunger / TotalHunger, 0.0f, 1.0f);
    co_await Seconds(10 - 5 * fullness);
  }
  isHealing = false;
  healRoutine = {};
}

// Waits before it takes anything, so a new drain costs nothing for the first interval. At the
// defaults it takes 10 of 100 every 30 seconds, which empties a full stomach in 300 seconds. Empty
// hunger does not end the loop.
Routine GameManager::HungerDrainRoutine() {
  isHungerRoutineRunning = true;
  for (;;) {
    co_await Seconds(HungerDecreaseInterval);
    CurrentHunger = std::clamp(CurrentHunger - TotalHunger * HungerDecreasePercent / 100, 0.0f, TotalHunger);
    UpdateUI();
    if (!isHungerRoutineRunning) break;
  }
  hungerRoutine = {};
}

// Food beyond a full stomach is lost: 90 plus 30 gives 100 when TotalHunger is 100.
void GameManager::IncreaseHunger(float amount) {
  CurrentHunger = std::clamp(CurrentHunger + amount, 0.0f, TotalHunger);
  UpdateUI();
}

void GameManager::DecreaseHunger(float amount) {
  CurrentHunger = std::clamp(CurrentHunger - amount, 0.0f, TotalHunger);
  UpdateUI();
}

void GameManager::StartFillDown() {
  // A countdown still running is replaced, so two never write the ring and the number in turn.
  if (timerRoutine) StopRoutine(timerRoutine);
  timerRoutine = StartRoutine(FillDownRoutine());
}

Routine GameManager::FillDownRoutine() {
  World& world = GetWorld();
  float left = duration;
  while (left > 0) {
    // With 7.3 of 10 seconds left the ring is 0.73 full and the text, rounded up, reads 8.
    if (fillImage) fillImage->fillAmount = left / duration;
    if (countdownText) countdownText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    co_await NextFrame();
    left -= world.time.deltaTime;
  }
  if (fillImage) fillImage->fillAmount = 0;
  if (countdownText) countdownText->SetText("0");
  // A revive does not stop this countdown, so it can run out on a living player. The test keeps it
  // from hiding the button the revive has just shown.
  if (IsDead) SetActive(ReviveWithAdBtn, false);
  timerRoutine = {};
}

void GameManager::RewardedRevive() {
  GetWorld().time.timeScale = 1;
  PlayClick();
  IsDead = false;
  CurrentHealth = TotalHealth;
  CurrentHunger = std::clamp(CurrentHunger + kReviveHunger, 0.0f, TotalHunger);
  UpdateUI();
  SetActive(RevivePnl, false);
  if (FpeGamemenu) FpeGamemenu->SetFrozen(false);
  // Death told the drain to end after its next step; the revive ends it now.
  if (hungerRoutine) StopRoutine(hungerRoutine);
  hungerRoutine = {};
  isHungerRoutineRunning = false;
  if (levelManager && !levelManager->PlayerPos.empty() && levelManager->PlayerPos[0])
    SetPlayeerPositionandRotation(*levelManager->PlayerPos[0]);
  // A countdown that ran out has hidden the button; it must be back for the next death.
  SetActive(ReviveWithAdBtn, true);
}

// Moves the rig, or Playerpos while Player is empty. The view takes the holder's facing by looking
// at a point ahead of it.
void GameManager::SetPlayeerPositionandRotation(Object& pos) {
  Ref<Object> rig = Player ? Player : Playerpos;
  if (rig) rig->transform.SetPosition(pos.transform.Position());
  if (FpeGamemenu)
    FpeGamemenu->LookAtPosition(pos.transform.Position() + pos.transform.Forward() * kLookAheadAfterMove);
}
