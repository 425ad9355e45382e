/*
 * Records logged errors through a log listener whose id doubles as the on/off state, zero meaning
 * off.
 */
#include "sdk/local/local_crash_reporter.h"

#include "engine/core/log.h"

namespace ember::sdk {

// The listener captures this, so it must be removed before the object goes.
LocalCrashReporter::~LocalCrashReporter() { SetCollectionEnabled(false); }

void LocalCrashReporter::SetCollectionEnabled(bool enabled) {
  if (enabled == CollectionEnabled()) return;
  if (enabled) {
    listener_ = Log::AddListener([this](LogLevel level, const std::string& line) {
      if (level != LogLevel::Error || writing_) return;
      // Set around the write because the write may itself log an error and re-enter this listener.
      writing_ = true;
      log_->Write(world_.Clock().Now(), "crash", "error", {{"message", line}});
      writing_ = false;
    });
  } else {
    Log::RemoveListener(listener_);
    listener_ = 0;
  }
  log_->Write(world_.Clock().Now(), "crash", "collection", {{"enabled", enabled}});
}

}  // namespace ember::sdk
