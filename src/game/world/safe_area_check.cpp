#include "game/world/safe_area_check.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/gameplay/game_manager.h"
#include "game/world/horror_ai.h"

void SafeAreaCheck::TurnBackMonster(ember::Collider& other) {
  HorrorAI* monster = HorrorAI::Of(other.Owner());
  if (!monster || monster->aiType != HorrorAI::AIType::Deer || !GameManager::Instance->IsSafe) return;
  ember::Log::Debug("horror ai go back");
  monster->GoBack();
}

void SafeAreaCheck::OnTriggerEnter(ember::Collider& other) { TurnBackMonster(other); }

// Safe from the first step spent inside, not on entering; the monster test of
// the same step comes first.
void SafeAreaCheck::OnTriggerStay(ember::Collider& other) {
  TurnBackMonster(other);
  if (other.Owner().CompareTag("Player")) GameManager::Instance->IsSafe = true;
}

void SafeAreaCheck::OnTriggerExit(ember::Collider& other) {
  if (other.Owner().CompareTag("Player")) GameManager::Instance->IsSafe = false;
}
