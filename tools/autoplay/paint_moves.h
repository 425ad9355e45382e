#pragma once
#include <vector>

#include <glm/glm.hpp>
#include "engine/core/routine.h"
#include "engine/core/world.h"

class PaintCoverage;
namespace ember::kits {
class FirstPersonController;
}

namespace emberwood::autoplay {

class Driver;

/// Walks through the points in turn (x, z at the player's height).
ember::Routine WalkVia(Driver& d, ember::kits::FirstPersonController* walker, std::vector<glm::vec2> points);
/// Looks at `target` from where the player stands until the use button offers
/// it, then taps the button; `done` says whether it was offered.
ember::Routine UseOn(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target, bool* done);
/// Walks round the car's tail to the bench side when need be, then to `tool`
/// on the bench, and takes it; fails the script when the aim does not offer it.
ember::Routine TakeFromBench(Driver& d, ember::kits::FirstPersonController* walker, const ember::Object* car,
                             const ember::Object* tool, bool* done);
/// Goes round the workshop's car with the tool in hand and the spray button
/// held, aiming at every patch the tool has still to cover, side by side from
/// the tail, until all are done or a few rounds pass; `done` tells which, and
/// the script fails with the share `what` reached when it falls short.
ember::Routine CoverTheCar(Driver& d, ember::kits::FirstPersonController* walker, PaintCoverage* coverage,
                           const ember::Object* car, const char* what, bool* done);

}  // namespace emberwood::autoplay
