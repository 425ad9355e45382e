#include "game/world/creature_spawning.h"

void CreatureSpawning::SpawnNormalCreatures() {}

// No night monster lives yet: they come with the nights.
void CreatureSpawning::RemoveAllMonster1() {}
void CreatureSpawning::RemoveAllMonster2() {}
