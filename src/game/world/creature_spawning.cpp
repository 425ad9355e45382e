#include "game/world/creature_spawning.h"

void CreatureSpawning::SpawnNormalCreatures() {}
