#pragma once
#include "content/forest/monster_models.h"
#include "engine/core/world.h"

class GameManager;
class playerData;

namespace ember::forest {

/// Names of the night monsters' templates, for the spawner.
inline constexpr const char* kDeerMonster = "DeerMonster";  // antlered; turned back by the camp
inline constexpr const char* kOwlMonster = "OwlMonster";    // owl-like; only the torch drives it off

/// Detection reach of both monsters: past the far edge of the ring they are
/// placed on around the spawner, so each one comes for the player at once.
inline constexpr float kMonsterDetection = 36;

/// The two monster templates.
void RegisterNightMonsters(World& world);
/// The reveal of a monster: a moving camera in front of it at the forest's
/// edge, its rising and its scream; plays when the returned object is shown.
Object& BuildRevealScene(World& world, MonsterKind kind);

/// The night's side of the gameplay scene: the monster templates, both reveal
/// cut-scenes handed to the hub, the light zone of the torch in `hands`, and
/// the bats in the woods.
void BuildNightMonsters(World& world, GameManager& hub, playerData& hands);

}  // namespace ember::forest
