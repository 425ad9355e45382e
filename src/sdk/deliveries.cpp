/*
 * Queues callbacks under a mutex and runs the due ones on whichever thread calls RunDue. Post
 * stamps each call with a due time, a due frame and a running number. RunDue moves the due calls
 * out and invokes them after releasing the lock, so a callback can use Post or Cancel without
 * deadlocking.
 */
#include "sdk/deliveries.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

namespace ember::sdk {

void Deliveries::Post(const void* owner, std::function<void()> call, double seconds, int frames) {
  std::lock_guard lock(mutex_);
  // Even with 0 frames asked, a call posted in frame 10 waits for frame 11.
  pending_.push_back(
      {owner, time_.unscaledTime + seconds, time_.frameCount + std::max(frames, 1), nextOrder_++, std::move(call)});
}

void Deliveries::Cancel(const void* owner) {
  std::lock_guard lock(mutex_);
  std::erase_if(pending_, [owner](const Delivery& d) { return d.owner == owner; });
}

size_t Deliveries::Pending() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

void Deliveries::Clear() {
  std::lock_guard lock(mutex_);
  pending_.clear();
}

void Deliveries::RunDue() {
  // Take the due ones out first: an answer may post the next one.
  std::vector<Delivery> due;
  {
    std::lock_guard lock(mutex_);
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (it->dueFrame <= time_.frameCount && it->dueTime <= time_.unscaledTime + 1e-9) {
        due.push_back(std::move(*it));
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Posting order wins over due time when several calls come due in one pass.
  std::sort(due.begin(), due.end(), [](const Delivery& a, const Delivery& b) { return a.order < b.order; });
  for (Delivery& d : due) {
    // Caught per call, so one failed answer does not hold back the rest.
    try {
      d.call();
    } catch (const std::exception& error) {
      Log::Error("service answer: {}", error.what());
    }
  }
}

}  // namespace ember::sdk
