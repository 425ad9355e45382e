#include "game/gameplay/game_manager.h"

// The investigation tools belong to the crime-scene levels; the forest grants
// none of them, so a reward for one finds nothing to switch on yet.
void GameManager::OnOffGoggle() {}
void GameManager::FlashLightEquip() {}
void GameManager::FastScannerCLicked() {}
