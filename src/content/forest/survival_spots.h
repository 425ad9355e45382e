#pragma once
#include "engine/core/world.h"

class GameManager;

namespace ember::forest {

/// Food and fishing in the forest: apple bushes round the clearing and along
/// the paths, the cooking zone at the campfire, and a jetty at each of the
/// lake's four corners where the rod can be cast. The fish and the apples are
/// eatable pick-ups of the hub.
void BuildSurvivalSpots(World& world, GameManager& hub);

}  // namespace ember::forest
