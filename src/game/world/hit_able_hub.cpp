// The tree's reads of the hub's tutorial state.
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/world/hit_able.h"

bool HitAble::InCraftingTutorial() const { return GameManager::Instance->CraftingTutorial; }

bool HitAble::InTutorial() const { return GameManager::Instance->IsTutorial; }

// A scene without the tutorial's arrows still lets the tree fall and drop its logs.
void HitAble::HideCraftingArrow() {
  const auto& arrows = GameManager::Instance->levelManager->arrows;
  if (arrows.size() > 3 && arrows[3]) arrows[3]->SetActive(false);
}

void HitAble::Highlight(ember::Object& log) { SetOutline(log, true); }
