#pragma once
#include <initializer_list>
#include <vector>

namespace ember {

/// A number over a 0..1 parameter (a particle's age, a place along a trail),
/// linear between keys; outside the keys the end values hold.
class Curve {
 public:
  struct Key {
    float t;
    float value;
  };
  Curve() = default;
  Curve(float constant) : keys_{{0, constant}} {}
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}
  /// Keys must be added in ascending t.
  void Add(float t, float value) { keys_.push_back({t, value}); }
  bool Empty() const { return keys_.empty(); }

  float Evaluate(float t) const {
    if (keys_.empty()) return 1;
    if (t <= keys_.front().t) return keys_.front().value;
    for (size_t i = 1; i < keys_.size(); ++i)
      if (t <= keys_[i].t) {
        const float span = keys_[i].t - keys_[i - 1].t;
        const float f = span > 0 ? (t - keys_[i - 1].t) / span : 1.0f;
        return keys_[i - 1].value + (keys_[i].value - keys_[i - 1].value) * f;
      }
    return keys_.back().value;
  }

 private:
  std::vector<Key> keys_;
};

}  // namespace ember
