#pragma once

namespace ember::sdk {

/// The crash reporter: collects nothing until switched on at start.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual bool CollectionEnabled() const = 0;
};

}  // namespace ember::sdk
