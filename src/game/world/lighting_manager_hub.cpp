// The clock's calls into the gameplay hub, the spawner and the ads facade.
#include "engine/core/object.h"
#include "game/gameplay/game_manager.h"
#include "game/services/my_ads_functions.h"
#include "game/world/creature_spawning.h"
#include "game/world/lighting_manager.h"

namespace Melvar {

// Without the ads facade the lengths set on the component stay.
void LightingManager::ReadRemoteLengths() {
  if (!MyAdsFunctions::instance) return;
  DayDuration = static_cast<float>(MyAdsFunctions::instance->DayDuration);
  NightDuration = static_cast<float>(MyAdsFunctions::instance->NightDuration);
}

// Last step of SleepRoutine: control returns and the sleeping camera and fade go once the clock
// stands at 14.
void LightingManager::GiveBackPlayer() {
  GameManager& hub = *GameManager::Instance;
  hub.TurnPlayer(true);
  hub.SleepingCam->SetActive(false);
  hub.FadeScreen->SetActive(false);
}

void LightingManager::CallNight() {
  GameManager& hub = *GameManager::Instance;
  if (hub.IsTutorial || hub.CraftingTutorial) return;
  // With a day pause of 60 seconds the warning comes after 55, leaving five for its countdown.
  Invoke(&LightingManager::NightWarningroutin, DayDuration - 5);
}

void LightingManager::NightWarningroutin() { GameManager::Instance->NightError->SetActive(true); }

// CallMonsterFromNight delays this by NightDuration, the length of the night pause.
void LightingManager::RemoveMonster() {
  GameManager& hub = *GameManager::Instance;
  hub.Spawner->RemoveAllMonster1();
  hub.Spawner->RemoveAllMonster2();
}

}  // namespace Melvar
