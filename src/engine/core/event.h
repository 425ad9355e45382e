#pragma once
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace ember {

/// A list of bound actions, invoked in the order they were bound. A listener
/// that throws is logged with its label and the others still run.
template <class... Args>
class Event {
 public:
  using Action = std::function<void(Args...)>;

  int AddListener(Action action, std::string label = {}) {
    entries_.push_back({nextId_, std::move(action), std::move(label)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  size_t ListenerCount() const { return entries_.size(); }

  void Invoke(Args... args) const {
    auto entries = entries_;  // a listener may rebind this event
    for (const Entry& entry : entries) {
      try {
        entry.action(args...);
      } catch (const std::exception& error) {
        Log::Error("{}: {}", entry.label.empty() ? "event listener" : entry.label, error.what());
      }
    }
  }

 private:
  struct Entry {
    int id;
    Action action;
    std::string label;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
};

/// A binding to a member of a component, as scene data makes it; the call
/// throws EmptyRefError once the target is gone.
template <class T, class R, class... P>
std::function<void(P...)> Bind(Ref<T> target, R (T::*method)(P...)) {
  return [target, method](P... args) { ((*target).*method)(args...); };
}

/// A binding with its arguments fixed in the scene data.
template <class T, class R, class... P, class... V>
std::function<void()> BindWith(Ref<T> target, R (T::*method)(P...), V... values) {
  return [target, method, values...] { ((*target).*method)(values...); };
}

}  // namespace ember
