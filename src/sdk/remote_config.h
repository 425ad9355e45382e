#pragma once
#include <functional>
#include <map>
#include <string>

namespace ember::sdk {

/// One remote value: text, readable as a number or a boolean too.
class RemoteValue {
 public:
  RemoteValue() = default;
  explicit RemoteValue(std::string text) : text_(std::move(text)) {}
  const std::string& AsString() const { return text_; }
  /// 0 when the text is not a number.
  double AsDouble() const;
  /// "true", "yes", "on" and non-zero numbers are true (any case); the rest false.
  bool AsBool() const;

 private:
  std::string text_;
};

/// How the last fetch went.
enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };
struct FetchInfo {
  FetchStatus lastStatus = FetchStatus::Pending;
  FetchFailureReason reason = FetchFailureReason::None;
  double throttledUntil = 0;  // wall-clock seconds, when throttled
  double fetchTime = 0;       // wall-clock seconds of the last successful fetch
};
/// How an asynchronous step ended.
enum class TaskOutcome { Completed, Failed, Cancelled };

/// The main remote configuration: fetch, activate, all values by key.
/// Continuations are posted to the main thread and run some frames later.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  /// Fetches from the server unless the last fetch is younger than
  /// `cacheExpirySeconds`; the outcome of the step, then Info() tells more.
  virtual void Fetch(double cacheExpirySeconds, std::function<void(TaskOutcome)> continuation) = 0;
  /// Puts the fetched values in force at once; the continuation follows later
  /// with whether anything changed.
  virtual void Activate(std::function<void(bool changed)> continuation) = 0;
  virtual FetchInfo Info() const = 0;
  /// The values in force, by key.
  virtual std::map<std::string, RemoteValue> AllValues() const = 0;
};

}  // namespace ember::sdk
