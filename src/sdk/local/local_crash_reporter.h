#pragma once
#include <memory>

#include "engine/core/world.h"
#include "sdk/crash_reporter.h"
#include "sdk/local/event_log.h"

namespace ember::sdk {

/// The crash reporter on this machine. While collection is on, every error
/// the game logs is kept as a non-fatal report: the event "error" of
/// "service":"crash" in the event log, with the message.
class LocalCrashReporter : public CrashReporter {
 public:
  LocalCrashReporter(World& world, std::shared_ptr<EventLog> log) : world_(world), log_(std::move(log)) {}
  ~LocalCrashReporter() override;
  void SetCollectionEnabled(bool enabled) override;
  bool CollectionEnabled() const override { return listener_ != 0; }

 private:
  World& world_;
  std::shared_ptr<EventLog> log_;
  int listener_ = 0;
  bool writing_ = false;  // an error raised while writing a report is not reported again
};

}  // namespace ember::sdk
