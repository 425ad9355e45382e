#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/time.h"

namespace ember::sdk {

/// Answers of the services, run on the main thread at the start of a frame,
/// in the order they were posted. A provider may post from any thread; the
/// local providers post with a delay, as a real round trip takes. Delays are
/// real seconds, so answers still come while game time is stopped.
class Deliveries {
 public:
  static constexpr double kAnswerSeconds = 0.25;  // a typical round trip
  static constexpr int kMinimumFrames = 2;

  explicit Deliveries(const Time& time) : time_(time) {}
  Deliveries(const Deliveries&) = delete;
  Deliveries& operator=(const Deliveries&) = delete;

  /// Runs `call` once `seconds` of real time and at least `frames` frames have
  /// passed. `owner` tags the call so that its provider can cancel it.
  void Post(const void* owner, std::function<void()> call, double seconds = kAnswerSeconds,
            int frames = kMinimumFrames);
  void Cancel(const void* owner);
  size_t Pending() const;

  /// Runs what is due; the world's Services system calls it each frame.
  void RunDue();
  void Clear();

 private:
  struct Delivery {
    const void* owner;
    double dueTime;
    int64_t dueFrame;
    uint64_t order;
    std::function<void()> call;
  };
  const Time& time_;
  mutable std::mutex mutex_;
  std::vector<Delivery> pending_;
  uint64_t nextOrder_ = 0;
};

}  // namespace ember::sdk
