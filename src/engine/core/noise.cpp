#include "engine/core/noise.h"

// The noise library's symbols are renamed so that another part of the program
// may carry its own copy without a clash at link time.
#define stb_perlin_noise3 emberContentPerlinNoise3
#define stb_perlin_noise3_seed emberContentPerlinNoise3Seed
#define stb_perlin_ridge_noise3 emberContentPerlinRidge3
#define stb_perlin_fbm_noise3 emberContentPerlinFbm3
#define stb_perlin_turbulence_noise3 emberContentPerlinTurbulence3
#define stb_perlin_noise3_wrap_nonpow2 emberContentPerlinWrap3
#define stb_perlin_noise3_internal emberContentPerlinInternal3
#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

namespace ember {

float Noise3(const glm::vec3& p, int seed) { return stb_perlin_noise3_seed(p.x, p.y, p.z, 0, 0, 0, seed); }

float Fractal2(float x, float z, int octaves, int seed) {
  float sum = 0, amplitude = 1, total = 0, frequency = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * stb_perlin_noise3_seed(x * frequency, 0.37f * i, z * frequency, 0, 0, 0, seed + i);
    total += amplitude;
    amplitude *= 0.5f;
    frequency *= 2;
  }
  return sum / total;
}

}  // namespace ember
