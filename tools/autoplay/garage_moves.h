#pragma once
#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/core/world.h"

class GameLevel;
namespace ember::kits {
class FirstPersonController;
}

namespace emberwood::autoplay {

class Driver;

/// Where the named object stands; the origin when there is none.
glm::vec3 Of(ember::World& world, const char* name);
/// Waits until the garage job reaches `step`; fails the script when it does not in time.
ember::Routine WaitStep(Driver& d, GameLevel* level, int step, float seconds, bool* ok);

/// From the menu into garage job `job` (4 or 5), then along the road and up
/// to the parked car, the job's first two steps. `level` and `walker` are set.
ember::Routine WalkUpToTheCar(Driver& d, int job, GameLevel** level, ember::kits::FirstPersonController** walker,
                              bool* ok);

}  // namespace emberwood::autoplay
