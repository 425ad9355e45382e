#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"

using namespace ember;

// The story cut-scenes, the missing children and the night monsters arrive
// with the nights; these are the calls the start-up and crafting make of them.
void GameManager::NightEnters() {}
void GameManager::DayCame() {}
void GameManager::DayEvent() {}
void GameManager::UpdateDay() {}
void GameManager::DayMatschange() {}
void GameManager::NightMatsChange() {}
Routine GameManager::SpawnMonsterCheckRoutine() { co_return; }
Routine GameManager::PlayingStartScene() { co_return; }
void GameManager::PlayMonster1Scene() {}
Routine GameManager::PlayingMonsterScene() { co_return; }
void GameManager::PlayMonster2Scene() {}
Routine GameManager::PlayingMonster2Scene() { co_return; }
void GameManager::Sleep() {}
Routine GameManager::SleepingRoutie() { co_return; }
void GameManager::TurnOnChildSet() {}
void GameManager::CheckSavedChild() {}

/// The first monster shows itself 3.5 s after the first axe's night begins.
Routine GameManager::ShowMonster1() {
  co_await Seconds(3.5);
  GetWorld().Get<Prefs>().SetInt("Monster1", 1);
}
