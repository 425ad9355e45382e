#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace ember {

enum class LogLevel { Debug, Info, Warning, Error };

/// The debug log. Lines go to standard error (debug lines only when verbose)
/// and to every listener, which is how tests see unexpected errors.
class Log {
 public:
  using Listener = std::function<void(LogLevel, const std::string&)>;

  static void Write(LogLevel level, const std::string& message);
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
  static void SetVerbose(bool verbose);
  /// Silences standard error (tests keep only their listeners).
  static void SetConsole(bool enabled);

  template <class... A>
  static void Debug(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
  }
};

}  // namespace ember
