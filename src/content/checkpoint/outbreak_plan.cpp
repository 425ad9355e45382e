#include "content/checkpoint/outbreak_plan.h"

#include <algorithm>

namespace ember::checkpoint {
namespace {

using namespace place;

/// Ground height along the road: a gentle grade, so the tarmac reads as laid, not painted.
float RoadHeight(float x) { return 1.0f + 0.6f * glm::smoothstep(-40.0f, 60.0f, x); }

/// Footprints kept free of trees and stones: centre (x, z) and radius.
struct Clear {
  glm::vec2 at;
  float radius;
};
constexpr Clear kClears[] = {
    {{-30, -36}, 17},  // the checkpoint, the queue and the bunker
    {{-14, -22}, 9},   // the camp of those let through
    {{4, -20}, 6},     // the turn-off to the hospital
    {{42, -34}, 28},   // the town
    {{78, -30}, 14},   // the depot
};

forest::ForestPlan MakeOutbreakPlan() {
  forest::ForestPlan plan = forest::DefaultPlan();
  auto ground = std::make_shared<HeightField>(*plan.ground);
  for (int iz = 0; iz < ground->depth; ++iz)
    for (int ix = 0; ix < ground->width; ++ix) {
      const float x = ground->origin.x + ix * ground->cellSize, z = ground->origin.z + iz * ground->cellSize;
      float& h = ground->heights[static_cast<size_t>(iz) * ground->width + ix];
      // The corridor: level under the tarmac and its verges, blending back over 12 m.
      const float off = std::abs(z - kRoadZ);
      const float level = 1.0f - glm::smoothstep(kRoadHalfWidth + 3, kRoadHalfWidth + 15, off);
      const float inRoad = 1.0f - glm::smoothstep(kRoadEnd - 6, kRoadEnd + 6, std::abs(x));
      h = glm::mix(h, RoadHeight(x) - ground->origin.y, level * inRoad);
      // The places stand on level ground too.
      for (const Clear& c : kClears) {
        const float d = glm::length(glm::vec2(x, z) - c.at);
        const float flat = 1.0f - glm::smoothstep(c.radius * 0.7f, c.radius + 4, d);
        h = glm::mix(h, RoadHeight(c.at.x) - ground->origin.y, flat * 0.85f);
      }
    }
  plan.ground = ground;
  // The track from the clearing down to the road.
  plan.paths.push_back({{{0, 0}, {2, -9}, {4, -20}, {4, kRoadZ + kRoadHalfWidth}}, 1.6f});
  std::erase_if(plan.placements, [](const forest::Placement& p) {
    const glm::vec2 xz(p.position.x, p.position.z);
    const bool undergrowth = p.kind >= forest::Kind::Fern;
    if (std::abs(xz.y - kRoadZ) < kRoadHalfWidth + (undergrowth ? 1.0f : 6.0f) && std::abs(xz.x) < kRoadEnd + 8)
      return true;
    if (undergrowth) return false;
    for (const Clear& c : kClears)
      if (glm::length(xz - c.at) < c.radius) return true;
    return std::abs(xz.x - 4) < 4 && xz.y < -8 && xz.y > kRoadZ;  // the track
  });
  for (forest::Placement& p : plan.placements) p.position.y = plan.GroundHeight(p.position.x, p.position.z);
  return plan;
}

}  // namespace

const forest::ForestPlan& OutbreakPlan() {
  static const forest::ForestPlan plan = MakeOutbreakPlan();
  return plan;
}

glm::vec3 OnGround(glm::vec2 xz, float lift) { return {xz.x, OutbreakPlan().GroundHeight(xz.x, xz.y) + lift, xz.y}; }

bool OnRoad(glm::vec2 xz) { return std::abs(xz.y - kRoadZ) <= kRoadHalfWidth && std::abs(xz.x) <= kRoadEnd; }

}  // namespace ember::checkpoint
