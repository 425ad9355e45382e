#include <glm/gtc/constants.hpp>

#include "content/forest/plan.h"
#include "engine/core/noise.h"
#include "engine/core/portable_math.h"

namespace ember::forest {
namespace {

/// Rolling ground: a metre or two of relief, never below 0.2 m.
float Rolling(float x, float z, int seed) {
  return 1.1f + 0.9f * Fractal2(x / 45.0f, z / 45.0f, 3, seed) + 0.25f * Fractal2(x / 9.0f, z / 9.0f, 2, seed + 5);
}

/// Hills that rise beyond the wall and close the view, up to about 14 m.
float EdgeHills(float x, float z, int seed) {
  const float t = glm::smoothstep(72.0f, 112.0f, glm::length(glm::vec2(x, z)));
  return t * (7.0f + 6.0f * Fractal2(x / 28.0f, z / 28.0f, 3, seed + 11));
}

constexpr float kShelf = kTerrainCell * 1.5f;

}  // namespace

std::shared_ptr<HeightField> ShapeGround(const ForestPlan& plan) {
  const Landmarks& l = plan.landmarks;
  const int seed = static_cast<int>(plan.seed % 9973);
  auto field = std::make_shared<HeightField>();
  field->cellSize = kTerrainCell;
  field->width = field->depth = static_cast<int>(2 * kTerrainHalf / kTerrainCell) + 1;
  field->origin = {-kTerrainHalf, 0, -kTerrainHalf};
  field->heights.resize(static_cast<size_t>(field->width) * field->depth);

  const float campHeight = Rolling(0, 0, seed);
  const glm::vec2 lake(l.lakeCenter.x, l.lakeCenter.z);
  for (int iz = 0; iz < field->depth; ++iz)
    for (int ix = 0; ix < field->width; ++ix) {
      const float x = field->origin.x + ix * kTerrainCell, z = field->origin.z + iz * kTerrainCell;
      const glm::vec2 p(x, z);
      float h = Rolling(x, z, seed);

      // The camp stands on a level clearing.
      const float campBlend = 1.0f - glm::smoothstep(l.clearingRadius, l.clearingRadius + 8, glm::length(p));
      h = glm::mix(h, campHeight, campBlend);

      // Paths are worn smoother and a little lower than the ground beside them.
      const float onPath = 1.0f - glm::smoothstep(0.5f, 3.0f, plan.DistanceToPaths(p));
      h = glm::mix(h, glm::mix(h, campHeight, 0.3f) - 0.08f, onPath * 0.6f);

      // The lake: a sandy slope to the shoreline, a shelf of shallow water
      // out past the wall, then the bed drops away. The shelf runs on more than
      // a cell's diagonal inside the wall, so that no ground the player can
      // reach is interpolated from the deep bed.
      const glm::vec2 fromLake = p - lake;
      const float d = glm::length(fromLake), shore = plan.ShoreRadius(portable::Atan2(fromLake.x, fromLake.y));
      const float wall = shore - 3.0f;
      if (d < shore + 9) {
        const float bank = l.waterLevel + 0.08f;
        if (d >= shore)
          h = glm::mix(bank, h, glm::smoothstep(shore, shore + 9, d));
        else if (d >= wall)
          h = glm::mix(0.02f, bank, (d - wall) / 3.0f);
        else if (d >= wall - kShelf)
          h = 0.02f;
        else
          h = 0.02f - 2.6f * glm::smoothstep(wall - kShelf, (wall - kShelf) * 0.3f, d);
      }

      h += EdgeHills(x, z, seed);
      // All ground outside the lake's wall is at or above zero.
      if (d >= wall) h = glm::max(h, 0.0f);
      field->heights[static_cast<size_t>(iz) * field->width + ix] = h;
    }
  return field;
}

}  // namespace ember::forest
