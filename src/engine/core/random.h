#pragma once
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
  /// A real number in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  uint64_t Bits() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace ember
