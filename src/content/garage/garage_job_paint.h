#pragma once
#include "engine/core/world.h"

class GameLevel;
namespace ember::player {
struct PlayerRig;
}

namespace ember::garage {

/// Jobs 2 and 3 in the workshop: the car on the floor, the tools on the bench
/// and, for job 3, the loose parts and the shelves they go back on.
void BuildPaintJob(World& world, GameLevel& level, const player::PlayerRig& rig, Object& canvas);

}  // namespace ember::garage
