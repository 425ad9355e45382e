/*
 * Readies the level when it starts: the player is placed, its canvas and core objects are switched
 * on, and the hub's references are then filled by searching the world. The hub's spawner comes
 * from the player data found in that search, and a delayed routine uses it later. An outline
 * switch and the hub's arrow switch are defined here too.
 */
#include "game/gameplay/level_manager.h"

#include "engine/core/world.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/inteeraction_manager.h"
#include "game/gameplay/player_data.h"
#include "game/gameplay/player_ui.h"
#include "game/world/creature_spawning.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/interaction_manager.h"

using namespace ember;

// The hub must exist before this runs, since its instance is dereferenced without a check.
void LevelManager::InitializePlayerData() {
  GameManager& hub = *GameManager::Instance;
  if (hub.Playerpos && !PlayerPos.empty() && PlayerPos[0]) {
    hub.Playerpos->transform.SetPosition(PlayerPos[0]->transform.Position());
    hub.Playerpos->transform.SetRotation(PlayerPos[0]->transform.Rotation());
  }
  if (hub.PlayerUiCanvas) hub.PlayerUiCanvas->SetActive(true);
  if (hub.PlayerCore) hub.PlayerCore->SetActive(true);
  World& world = GetWorld();
  hub.pf = world.FindObjectOfType<playerData>();
  hub.Pu = world.FindObjectOfType<PlayerUi>();
  if (auto* marker = world.FindObjectOfType<InteeractionManager>()) hub.InteeractionManager = marker->Owner();
  hub.interactionmanageer = world.FindObjectOfType<kits::InteractionManager>();
  hub.FpeGamemenu = world.FindObjectOfType<kits::FirstPersonController>();
  if (hub.pf) hub.Spawner = hub.pf->Spawner;
  StartRoutine(CreatureSpawning());
}

Routine LevelManager::CreatureSpawning() {
  co_await Seconds(5);
  // Hub and spawner are looked up after the wait, so whatever the hub holds by then is used.
  if (GameManager::Instance && GameManager::Instance->Spawner) GameManager::Instance->Spawner->SpawnNormalCreatures();
}

void SetOutline(Object& object, bool on) {
  for (auto* interactable : object.GetComponentsInChildren<kits::Interactable>(true)) interactable->SetHighlighted(on);
}

void GameManager::SetArrow(size_t index, bool on) {
  // With three arrows, index 3 is ignored, as is an empty slot.
  if (!levelManager || index >= levelManager->arrows.size() || !levelManager->arrows[index]) return;
  levelManager->arrows[index]->SetActive(on);
}
