#pragma once
#include <glm/glm.hpp>

namespace ember {

/// Smooth gradient noise in about -1..1, the same for the same point and seed.
float Noise3(const glm::vec3& p, int seed = 0);
/// Noise of a few octaves (each twice the frequency, half the amplitude), about -1..1.
float Fractal2(float x, float z, int octaves = 4, int seed = 0);

}  // namespace ember
