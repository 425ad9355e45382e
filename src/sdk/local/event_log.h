#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ember::sdk {

/// DATA_DIR/analytics.jsonl: what the local analytics, attribution and crash
/// providers would have sent, one JSON object a line:
///   {"time":1767225600.5,"service":"analytics","event":"ad_impression","parameters":{"value":0.012,"currency":"USD"}}
/// Parameters keep their order and type (integers without a point, doubles
/// with one, booleans, text). Each line is flushed as it is written. When a
/// line would take the file past its limit, the file becomes analytics.1.jsonl
/// (replacing the one before) and a fresh one starts: the live file stays
/// within the limit and the two together within twice it.
class EventLog {
 public:
  using Value = std::variant<bool, int64_t, double, std::string>;
  using Parameters = std::vector<std::pair<std::string, Value>>;
  static constexpr uint64_t kDefaultLimitBytes = 1 << 20;

  explicit EventLog(std::string path, uint64_t limitBytes = kDefaultLimitBytes);
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  /// `time` is wall-clock seconds.
  void Write(double time, std::string_view service, std::string_view event, const Parameters& parameters = {});
  const std::string& Path() const { return path_; }
  std::string RotatedPath() const;

 private:
  void Open();
  std::string path_;
  uint64_t limit_;
  uint64_t size_ = 0;
  std::ofstream file_;
  bool failed_ = false;  // said once that writing fails
};

/// DATA_DIR/analytics.jsonl.
std::string EventLogPath(const std::string& dataDir);

}  // namespace ember::sdk
