/*
 * Computes the forest's layout as plain data and answers questions about it, such as how far a
 * point is from a path or whether it can be walked on. A plan is built in strict order: landmarks
 * and paths first, then the ground shaped from them, then the heights and placements that need
 * that ground. The default plan is built once and shared, and padded variants are altered copies
 * of it.
 */
#include "content/forest/plan.h"
#include "engine/core/portable_math.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include <limits>

namespace ember::forest {

// The two waves add at most 3 m either way, so a mean of 15 stays within 12 to 18. Whole multiples
// of the bearing make the outline close on itself after a full turn.
float ForestPlan::ShoreRadius(float bearing) const {
  // An irregular oval, so that the shore has bays and points.
  return landmarks.lakeRadius + 2.0f * portable::Sin(2 * bearing + 1.0f) + 1.0f * portable::Sin(3 * bearing + 0.4f);
}

// Measures to the centre line, without taking off the half width. A path of fewer than two points
// gives the largest float.
float DistanceToPath(const Path& path, glm::vec2 xz) {
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0; i + 1 < path.points.size(); ++i) {
    const glm::vec2 a = path.points[i], ab = path.points[i + 1] - a;
    // Clamping keeps the nearest point on the segment. The small floor covers two equal points,
    // where t becomes 0 and the distance is to that point.
    const float t = glm::clamp(glm::dot(xz - a, ab) / glm::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    best = glm::min(best, glm::distance(xz, a + ab * t));
  }
  return best;
}

float ForestPlan::DistanceToPaths(glm::vec2 xz) const {
  float best = std::numeric_limits<float>::max();
  for (const Path& path : paths) best = glm::min(best, DistanceToPath(path, xz));
  return best;
}

bool ForestPlan::Walkable(glm::vec2 xz) const {
  if (glm::length(xz - glm::vec2(landmarks.campCenter.x, landmarks.campCenter.z)) > kPlayRadius) return false;
  const glm::vec2 fromLake = xz - glm::vec2(landmarks.lakeCenter.x, landmarks.lakeCenter.z);
  return glm::length(fromLake) >= LakeWallRadius(portable::Atan2(fromLake.x, fromLake.y));
}

ForestPlan MakePlan(uint32_t seed) {
  ForestPlan plan;
  plan.seed = seed;
  Landmarks& l = plan.landmarks;
  l.lakeCenter = {38, l.waterLevel, 34};
  const glm::vec2 lake(l.lakeCenter.x, l.lakeCenter.z);
  const glm::vec2 toLake = glm::normalize(lake);
  l.gateAngle = glm::degrees(portable::Atan2(toLake.x, toLake.y));
  const float shoreBearing = portable::Atan2(-toLake.x, -toLake.y);
  // Half a metre outside the shoreline on the side facing the camp: about 16.2 m from the lake's
  // centre and 34.8 m from the camp.
  const glm::vec2 shore = lake - toLake * (plan.ShoreRadius(shoreBearing) + 0.5f);
  const glm::vec2 gate = toLake * l.fenceRadius;

  // The camp path leaves by the gate and bends on its way down to the water;
  // two more wind off into the woods, one to the north-west, one to the south.
  plan.paths.push_back(
      {{{0, 0}, gate, gate + glm::vec2(6, 2.5f), shore - toLake * 9.0f + glm::vec2(-2, 3), shore}, 1.2f});
  plan.paths.push_back({{{0, 0}, {-7, 8}, {-16, 22}, {-30, 36}, {-38, 58}, {-52, 76}}, 1.0f});
  plan.paths.push_back({{{0, 0}, {2, -9}, {8, -24}, {4, -42}, {-8, -60}, {-14, -80}}, 1.0f});

  plan.ground = ShapeGround(plan);
  // Heights can be read only once the ground is shaped, so the landmarks that stand on it are
  // filled in from here on.
  l.campCenter = {0, plan.GroundHeight(0, 0), 0};
  // Between the fire and the gate, looking out along the path to the lake.
  const glm::vec2 spawn = gate * 0.62f;
  l.playerSpawn = {spawn.x, plan.GroundHeight(spawn.x, spawn.y), spawn.y};
  l.spawnYaw = l.gateAngle;
  l.lakeShore = {shore.x, plan.GroundHeight(shore.x, shore.y), shore.y};
  plan.placements = Scatter(plan);
  return plan;
}

const ForestPlan& DefaultPlan() {
  static const ForestPlan plan = MakePlan(kForestSeed);
  return plan;
}

ForestPlan PlanWithPad(float west, float east, float south, float north, glm::vec2 levelAt, float blend,
                       float treeMargin) {
  ForestPlan p = DefaultPlan();
  // Copying a plan copies only the pointer to its ground; without this clone the pad would flatten
  // the shared default forest too.
  auto ground = std::make_shared<HeightField>(*p.ground);
  // Stored heights are relative to the field's origin, hence the subtraction.
  const float level = p.GroundHeight(levelAt.x, levelAt.y) - ground->origin.y;
  for (int iz = 0; iz < ground->depth; ++iz)
    for (int ix = 0; ix < ground->width; ++ix) {
      const float x = ground->origin.x + ix * ground->cellSize, z = ground->origin.z + iz * ground->cellSize;
      const float dx = std::max({west - x, x - east, 0.0f}), dz = std::max({south - z, z - north, 0.0f});
      float& h = ground->heights[static_cast<size_t>(iz) * ground->width + ix];
      // Level up to 1 m outside the pad and untouched from `blend` metres on, so `blend` must
      // exceed 1. With a blend of 5, a sample 3 m out lies halfway between the two heights.
      h = glm::mix(level, h, glm::smoothstep(1.0f, blend, std::sqrt(dx * dx + dz * dz)));
    }
  p.ground = ground;
  std::erase_if(p.placements, [&](const Placement& pl) {
    // Relies on the order of the enum: kinds from Fern onwards count as undergrowth and may grow
    // to within half a metre of the pad.
    const float margin = pl.kind >= Kind::Fern ? 0.5f : treeMargin;
    return pl.position.x > west - margin && pl.position.x < east + margin && pl.position.z > south - margin &&
           pl.position.z < north + margin;
  });
  // Puts the survivors back on the ground, which has moved under those in the blend; the new field
  // must already be in the plan.
  for (Placement& pl : p.placements) pl.position.y = p.GroundHeight(pl.position.x, pl.position.z);
  return p;
}

}  // namespace ember::forest
