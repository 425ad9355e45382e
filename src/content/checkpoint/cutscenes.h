#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "content/checkpoint/levels.h"
#include "content/stage/stage.h"
#include "engine/animation/timeline.h"
#include "engine/core/world.h"

/// The checkpoint levels' cut-scenes: camera flights over the valley.
namespace ember::checkpoint {

/// A cut-scene: a flight of the camera through `shots`, hidden until shown.
Ref<Timeline> CutScene(World& world, const std::string& name, const std::vector<stage::Shot>& shots);

/// The first level's opening, 84 s: the fall of the town, from the hills over
/// the depot down the road to the checkpoint and into the player's eyes.
std::vector<stage::Shot> OpeningShots();
/// The town's last people running for the checkpoint down the road, and the
/// dead shambling after them, each seen while the opening passes over them.
void AddOpeningCrowd(World& world, Timeline& opening, const std::shared_ptr<Material>& material);
/// The end of a level: the camera rises from `from` and looks back over the place.
std::vector<stage::Shot> EndShots(glm::vec2 from);
/// The drive's intro, 14 s: round the car and down the road to the town.
std::vector<stage::Shot> CarIntroShots(glm::vec2 car);

}  // namespace ember::checkpoint
