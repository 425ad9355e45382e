#pragma once
#include "engine/core/world.h"

class GameManager;

namespace ember::forest {

/// The forest's animals: the templates the spawner draws rabbits, wolves and
/// scrap from, the meat they drop, the ground's navigation mesh, the spawner
/// that walks with the player, and the hens that live by the camp.
void BuildAnimals(World& world, GameManager& hub);
/// The animal templates ("Rabbit", "Chicken", "Wolf", "WolfLurker"), their meat and voices.
void RegisterAnimals(World& world);

}  // namespace ember::forest
