#pragma once
#include "engine/core/object.h"

class GameManager;

namespace ember::forest {

/// The two weapon stands by the camp's rack, under "Camp/RewardedWeapons"
/// (hidden until the hub shows it): the Fire Axe and the Shotgun, each with a
/// trigger to stand in and a sign with its bar, its count and its prompt.
void BuildRewardedStands(Object& camp, GameManager& hub);

}  // namespace ember::forest
