/*
 * Appends service reports as JSON lines and rotates the file by size. Open measures what is
 * already on disk and Write adds to that count, so the limit holds across restarts. A failed write
 * drops its report and closes the stream, and the next Write opens it again.
 */
#include "sdk/local/event_log.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace ember::sdk {

namespace fs = std::filesystem;

EventLog::EventLog(std::string path, uint64_t limitBytes) : path_(std::move(path)), limit_(limitBytes) { Open(); }

std::string EventLogPath(const std::string& dataDir) { return dataDir + "/analytics.jsonl"; }

std::string EventLog::RotatedPath() const {
  fs::path p(path_);
  return (p.parent_path() / (p.stem().string() + ".1" + p.extension().string())).string();
}

void EventLog::Open() {
  std::error_code error;
  fs::path p(path_);
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), error);
  const auto existing = fs::file_size(p, error);
  size_ = error ? 0 : existing;
  // Binary mode keeps a line end at one byte, so size_ counts what reaches the disk.
  file_.open(path_, std::ios::binary | std::ios::app);
}

void EventLog::Write(double time, std::string_view service, std::string_view event, const Parameters& parameters) {
  nlohmann::ordered_json line;
  line["time"] = time;
  line["service"] = service;
  line["event"] = event;
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  // A name given twice keeps its first place but takes the last value.
  for (const auto& [name, value] : parameters) std::visit([&fields, &name](const auto& v) { fields[name] = v; }, value);
  line["parameters"] = std::move(fields);
  // Replace, not throw, on text that is not UTF-8: a report must not fail the game.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

  if (text.size() > limit_) {
    Log::Warning("{}: a {} report of {} bytes is over the file's limit and is dropped", path_, event, text.size());
    return;
  }
  // With a limit of 100, 60 + 40 still fits and 60 + 41 rotates.
  if (size_ > 0 && size_ + text.size() > limit_) {
    file_.close();
    std::error_code error;
    fs::rename(path_, RotatedPath(), error);
    // When the rename fails, the old reports are given up to keep the live file within its limit.
    if (error) fs::remove(path_, error);
    Open();
  }
  if (!file_.is_open()) file_.open(path_, std::ios::binary | std::ios::app);
  file_ << text;
  file_.flush();
  if (!file_) {
    // One warning for each run of failures; a successful write arms it again.
    if (!failed_) Log::Warning("{}: cannot be written; service reports are dropped", path_);
    failed_ = true;
    file_.close();
    file_.clear();
    return;
  }
  failed_ = false;
  size_ += text.size();
}

}  // namespace ember::sdk
