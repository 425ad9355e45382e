#pragma once
#include "content/garage/garage_levels.h"
#include "content/player/player_rig.h"
#include "engine/core/world.h"

class GameLevel;
class GameManager;

/// The garage's jobs after the first, each staged in a file of its own.
namespace ember::garage {

/// Job 4: foam the dirty car, rinse it, photograph it from two corners and put it up for sale.
void BuildWashAndPhotos(World& world, GameManager& hub, GameLevel& level, const player::PlayerRig& rig, Object& canvas,
                        const LevelRow& row);

/// Job 5: buyers come by one after another, each with his own offer.
void BuildCustomerSale(World& world, GameManager& hub, GameLevel& level, const player::PlayerRig& rig, Object& canvas,
                       const LevelRow& row);

}  // namespace ember::garage
