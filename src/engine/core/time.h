#pragma once
#include <cstdint>

namespace ember {

/// The frame's clocks. Game time is scaled and capped; real time is neither.
struct Time {
  static constexpr float kFixedDelta = 0.02f;   // seconds per fixed step
  static constexpr float kMaximumDelta = 0.1f;  // game seconds a frame may count at most

  float timeScale = 1.0f;
  float deltaTime = 0.0f;          // game seconds of this frame (scaled, capped)
  float unscaledDeltaTime = 0.0f;  // real seconds of this frame
  double time = 0.0;               // game seconds since the world began
  double unscaledTime = 0.0;       // real seconds since the world began
  double fixedTime = 0.0;          // game seconds simulated by fixed steps
  int64_t frameCount = 0;
  bool inFixedStep = false;
  float fixedDeltaTime = kFixedDelta;  // so callers read one field in either step
};

/// Wall-clock time, injected so that runs repeat.
class WallClock {
 public:
  virtual ~WallClock() = default;
  /// Seconds since the Unix epoch.
  virtual double Now() const = 0;
};

/// The machine's clock.
class SystemWallClock : public WallClock {
 public:
  double Now() const override;
};

/// A clock that only moves when told: tests, autoplay and replays.
class ManualWallClock : public WallClock {
 public:
  explicit ManualWallClock(double start = 1767225600.0) : now_(start) {}
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_;
};

}  // namespace ember
