#pragma once
#include <glm/glm.hpp>

#include <vector>

namespace ember {

/// A grid of ground heights in metres: `heights[z * width + x]`, sample (0, 0)
/// at `origin`, samples `cellSize` apart along +x and +z.
struct HeightField {
  int width = 0;
  int depth = 0;
  float cellSize = 1;
  glm::vec3 origin{0};
  std::vector<float> heights;

  float At(int x, int z) const {
    x = glm::clamp(x, 0, width - 1);
    z = glm::clamp(z, 0, depth - 1);
    return heights[static_cast<size_t>(z) * width + x];
  }
  /// The interpolated height under a world point (clamped to the edges).
  float HeightAt(float worldX, float worldZ) const {
    const float fx = (worldX - origin.x) / cellSize, fz = (worldZ - origin.z) / cellSize;
    const int x0 = static_cast<int>(glm::floor(fx)), z0 = static_cast<int>(glm::floor(fz));
    const float tx = glm::clamp(fx - x0, 0.0f, 1.0f), tz = glm::clamp(fz - z0, 0.0f, 1.0f);
    const float a = glm::mix(At(x0, z0), At(x0 + 1, z0), tx);
    const float b = glm::mix(At(x0, z0 + 1), At(x0 + 1, z0 + 1), tx);
    return origin.y + glm::mix(a, b, tz);
  }
};

}  // namespace ember
