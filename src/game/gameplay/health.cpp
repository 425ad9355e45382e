#include "game/gameplay/game_manager.h"

// Health, hunger, death and revive arrive with the nights. Until then the
// player never takes damage, so there is nothing to heal, drain or revive.
void GameManager::UpdateUI() {}
ember::Routine GameManager::HealRoutine() { co_return; }
ember::Routine GameManager::HungerDrainRoutine() { co_return; }
void GameManager::RewardedRevive() {}
void GameManager::Eat(ember::Object&) {}
