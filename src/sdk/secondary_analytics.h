#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace ember::sdk {

/// The second analytics service: named events with text parameters, ad
/// revenue, and remote values by key. It starts on its own after Initialize.
class SecondaryAnalytics {
 public:
  enum class AdKind { Reward, Interstitial, Banner };

  virtual ~SecondaryAnalytics() = default;
  virtual void Initialize() = 0;
  /// False until the start-up has finished (some frames after Initialize).
  virtual bool Initialized() const = 0;
  virtual void NewEvent(std::string_view name, const std::map<std::string, std::string>& parameters = {}) = 0;
  virtual void AdRevenue(AdKind kind, std::string_view provider, std::string_view adapter, double revenue) = 0;

  /// Asks for the remote values; `onRemoteValuesUpdated` is raised each time they arrive.
  virtual void LoadRemoteValues() = 0;
  Event<> onRemoteValuesUpdated;
  /// The remote value of `key`, or `defaultText` when the service has none
  /// for it; empty when the service has no values to answer from yet.
  virtual std::optional<std::string> RemoteValue(std::string_view key, std::string_view defaultText) const = 0;
};

}  // namespace ember::sdk
