/*
 * Keeps callbacks with their due times and runs them when Deliver is told that time has come.
 */
#include "sdk/local/mailbox.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

namespace ember::sdk {

void Mailbox::Post(double atRealTime, std::function<void()> call, std::weak_ptr<void> owner) {
  // An empty weak_ptr also reads as expired, so this flag tells a letter without an owner from one
  // whose owner has gone.
  const bool owned = !owner.expired();
  letters_.push_back({atRealTime, nextOrder_++, std::move(call), std::move(owner), owned});
}

void Mailbox::Deliver(double now) {
  std::vector<Letter> due;
  for (auto it = letters_.begin(); it != letters_.end();) {
    if (it->at <= now) {
      due.push_back(std::move(*it));
      it = letters_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(),
            [](const Letter& a, const Letter& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
  for (Letter& letter : due) {
    // Checked just before each call, because an earlier letter may have destroyed this one's
    // owner.
    if (letter.owned && letter.owner.expired()) continue;
    try {
      letter.call();
    } catch (const std::exception& error) {
      Log::Error("ad service callback: {}", error.what());
    }
  }
}

}  // namespace ember::sdk
