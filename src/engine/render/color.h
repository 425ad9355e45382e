#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace ember {

/// Linear RGBA, each channel 0..1 (intensities above 1 are allowed for light).
using Color = glm::vec4;

inline Color Rgb(uint32_t hex, float alpha = 1.0f) {
  return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}
inline glm::u8vec4 ToBytes(const Color& c) { return glm::u8vec4(glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// A colour over a 0..1 parameter (the time of day, a particle's age).
class Gradient {
 public:
  struct Key {
    float t;
    Color color;
  };
  Gradient() = default;
  Gradient(std::initializer_list<Key> keys) : keys_(keys) {}
  void Add(float t, const Color& c) { keys_.push_back({t, c}); }
  /// Keys must be in ascending t; outside the keys the end colours hold.
  Color Evaluate(float t) const {
    if (keys_.empty()) return Color(1);
    if (t <= keys_.front().t) return keys_.front().color;
    for (size_t i = 1; i < keys_.size(); ++i)
      if (t <= keys_[i].t) {
        const float span = keys_[i].t - keys_[i - 1].t;
        const float f = span > 0 ? (t - keys_[i - 1].t) / span : 1.0f;
        return glm::mix(keys_[i - 1].color, keys_[i].color, f);
      }
    return keys_.back().color;
  }

 private:
  std::vector<Key> keys_;
};

}  // namespace ember
