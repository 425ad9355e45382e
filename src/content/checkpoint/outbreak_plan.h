#pragma once
#include <glm/glm.hpp>

#include "content/forest/plan.h"

/// The outbreak's country: the forest's valley with a road cut through it
/// south of the old camp clearing. Along the road, west to east: the army's
/// checkpoint, the turn-off to the field hospital in the clearing, the
/// little town, and the supply depot where the road ends in the hills.
namespace ember::checkpoint {

namespace place {
inline constexpr float kRoadZ = -34;           // the road runs along x here
inline constexpr float kRoadHalfWidth = 3.6f;  // metres of tarmac each side of the centre line
inline constexpr float kRoadEnd = 112;         // the tarmac runs from -kRoadEnd to +kRoadEnd

// The checkpoint: the booth north of the road, the barrier across it east of
// the booth, the queue waiting on the road to the west.
inline constexpr glm::vec2 kBooth{-30, -27.4f};
inline constexpr glm::vec2 kDesk{-30, -30.8f};      // the player stands behind it, facing the road
inline constexpr glm::vec2 kPost{-30, -29.7f};      // where the player stands
inline constexpr glm::vec2 kExamSpot{-30, -33.2f};  // where a called person stops
inline constexpr glm::vec2 kQueueHead{-37, -34.2f};
inline constexpr float kQueueStep = 1.6f;  // along -x
inline constexpr glm::vec2 kBarrier{-25, kRoadZ};
inline constexpr glm::vec2 kBunker{-31, -51};    // the cage the infected are led to, south of the road
inline constexpr glm::vec2 kSafeCamp{-14, -22};  // the tents of those let through, north-east

// The field hospital fills the old camp clearing.
inline constexpr glm::vec2 kHospital{0, 0};
inline constexpr glm::vec2 kHospitalGate{4, -16};

// The town: houses both sides of the road from x 22 to 62.
inline constexpr float kTownWest = 22, kTownEast = 62;
inline constexpr glm::vec2 kDepot{78, -34};  // the depot's yard at the road's end
}  // namespace place

/// The plan: the shipped forest's lake, paths and clearing, with the road's
/// corridor levelled and cleared and the places kept free of trees.
const forest::ForestPlan& OutbreakPlan();

/// The ground under a point of the plan, with `lift` metres added.
glm::vec3 OnGround(glm::vec2 xz, float lift = 0);

/// True inside the road's tarmac.
bool OnRoad(glm::vec2 xz);

}  // namespace ember::checkpoint
