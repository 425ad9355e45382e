/*
 * Prints messages that pass the filter to standard error, then hands each message to the listeners
 * whether it was printed or not. The switches, the listener list and the id counter share one
 * static state, built on first use.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace ember {
namespace {
struct LogState {
  bool verbose = false;
  bool console = true;
  int nextId = 1;
  std::vector<std::pair<int, Log::Listener>> listeners;
};
LogState& State() {
  static LogState state;
  return state;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
  LogState& state = State();
  // Without verbose only Warning and Error are printed; Info is held back along with Debug.
  if (state.console && (level != LogLevel::Debug || state.verbose) && (level >= LogLevel::Warning || state.verbose)) {
    std::fprintf(stderr, "[%s] %s\n", Prefix(level), message.c_str());
  }
  auto listeners = state.listeners;  // a listener may remove itself
  // A listener that an earlier one removes during this loop still gets this message.
  for (auto& [id, listener] : listeners) listener(level, message);
}

int Log::AddListener(Listener listener) {
  LogState& state = State();
  state.listeners.emplace_back(state.nextId, std::move(listener));
  // Ids count up from 1 and are not reused, so a stale id cannot remove a newer listener.
  return state.nextId++;
}

void Log::RemoveListener(int id) {
  auto& listeners = State().listeners;
  std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetVerbose(bool verbose) { State().verbose = verbose; }
void Log::SetConsole(bool enabled) { State().console = enabled; }

}  // namespace ember
