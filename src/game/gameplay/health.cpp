#include "game/gameplay/game_manager.h"

// Health, hunger, death and revive arrive with the nights. Until then the
// player never takes damage, so there is nothing to heal, drain or revive.
void GameManager::UpdateUI() {}
void GameManager::SetPlayerDamage(int) {}
ember::Routine GameManager::HealRoutine() { co_return; }
ember::Routine GameManager::HungerDrainRoutine() { co_return; }
void GameManager::IncreaseHunger(float) {}
void GameManager::DecreaseHunger(float) {}
void GameManager::StartFillDown() {}
ember::Routine GameManager::FillDownRoutine() { co_return; }
void GameManager::RewardedRevive() {}
void GameManager::SetPlayeerPositionandRotation(ember::Object&) {}
void GameManager::Eat(ember::Object&) {}
void GameManager::EatFleshInHand() {}
void GameManager::TryCookMeat() {}
void GameManager::StartFishing() {}
ember::Routine GameManager::DelayForFishing() { co_return; }
void GameManager::CatchFish() {}
ember::Routine GameManager::DelayForCatching() { co_return; }
