#pragma once
#include "engine/core/world.h"

class GameManager;

namespace ember::forest {

/// The three missing children: each waits in a place of its own out in the
/// forest, calling for help, with an introduction that shows the way there,
/// a run home along the forest paths once found, a poster on the camp's
/// notice board, and a place by the fire where it sits, dances and runs about
/// once home. The sets start hidden; the hub shows them one at a time.
void BuildChildSets(World& world, GameManager& hub);

}  // namespace ember::forest
