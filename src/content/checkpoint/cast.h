#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "content/checkpoint/levels.h"
#include "content/checkpoint/places.h"
#include "content/player/player_rig.h"
#include "engine/core/world.h"

class GameManager;
class LevelHandler;

/// The checkpoint level's pieces that carry the rules: its people, soldiers
/// and dead, the tools and guns, the car and the zones, each wired to the
/// level's controller and the hub.
namespace ember::checkpoint {

struct Cast {
  std::vector<Ref<Object>> people, wounded, zombies;
};

/// Where the level's car waits: on the road past the barrier, or below the hospital's track.
glm::vec2 CarSpot(int level);

std::vector<Ref<Object>> BuildArrows(World& world, Object& parent, const std::vector<glm::vec2>& spots);
/// The queue, the soldier with his escorts, the wounded and the zombies.
Cast BuildCast(World& world, GameManager& hub, LevelHandler& level, const OutbreakWorld& place, const LevelRow& row,
               int index);
/// The three level guns in the player's hands.
void BuildHeldGuns(World& world, GameManager& hub, const player::PlayerRig& rig);
/// The desk's thermometer and cloth scanner, the hand anchors they go to,
/// what the beam finds, and the tutorial's look targets.
void BuildExamination(World& world, GameManager& hub, LevelHandler& level, const OutbreakWorld& place,
                      const player::PlayerRig& rig, int index);
/// The gun rack's pick-ups.
void BuildRack(World& world, LevelHandler& level, const OutbreakWorld& place, glm::vec2 at);
/// The car with its driver, camera and controls, and the car left at the depot.
void BuildLevelCar(World& world, GameManager& hub, LevelHandler& level, int index);
/// The zones: into the car, out of it at the depot, the depot's door, the
/// town's edge, the taped line and the execution at the bunker.
void BuildZones(World& world, GameManager& hub, LevelHandler& level, const OutbreakWorld& place, const LevelRow& row,
                int index);

}  // namespace ember::checkpoint
