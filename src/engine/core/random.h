#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <random>

namespace ember {

/// The one random source of a world; the same seed gives the same game.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }

  /// A real number in [low, high]; either bound may come up.
  float Range(float low, float high) {
    if (high <= low) return low;
    return std::uniform_real_distribution<float>(low, std::nextafter(high, high + 1.0f))(engine_);
  }
  /// An integer in [low, high): the upper bound is never drawn.
  int Range(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(engine_);
  }
  /// A point in the box from `low` to `high`, each axis as Range(float, float).
  /// The axes are drawn one at a time, the last first: a compiler may evaluate
  /// a call's arguments in any order, and x86-64 and 64-bit Arm do differ.
  glm::vec2 Range(glm::vec2 low, glm::vec2 high) {
    const float y = Range(low.y, high.y);
    return {Range(low.x, high.x), y};
  }
  glm::vec3 Range(glm::vec3 low, glm::vec3 high) {
    const float z = Range(low.z, high.z);
    const float y = Range(low.y, high.y);
    return {Range(low.x, high.x), y, z};
  }
  /// A real number in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  uint64_t Bits() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace ember
