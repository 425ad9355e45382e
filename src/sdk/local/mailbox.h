#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ember::sdk {

/// Answers held back until a moment of real time, the way an outside service
/// answers some frames after it was asked. Delivered on the main thread, in
/// order of time and then of posting; what a callback throws is logged.
class Mailbox {
 public:
  /// `owner` going away before delivery drops the answer (a destroyed ad).
  void Post(double atRealTime, std::function<void()> call, std::weak_ptr<void> owner = {});
  /// Runs what is due by `now`. Answers posted meanwhile wait for the next call.
  void Deliver(double now);
  size_t Pending() const { return letters_.size(); }

 private:
  struct Letter {
    double at;
    uint64_t order;
    std::function<void()> call;
    std::weak_ptr<void> owner;
    bool owned;
  };
  std::vector<Letter> letters_;
  uint64_t nextOrder_ = 0;
};

}  // namespace ember::sdk
