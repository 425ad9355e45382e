// The tree's reads of the hub's tutorial state.
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/world/hit_able.h"

bool HitAble::InCraftingTutorial() const { return GameManager::Instance->CraftingTutorial; }

bool HitAble::InTutorial() const { return GameManager::Instance->IsTutorial; }

void HitAble::HideCraftingArrow() { GameManager::Instance->levelManager->arrows.at(3)->SetActive(false); }

void HitAble::Highlight(ember::Object& log) { SetOutline(log, true); }
