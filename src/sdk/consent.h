#pragma once
#include <functional>
#include <string>
#include <vector>

#include "sdk/ad_types.h"

namespace ember::sdk {

enum class ConsentStatus {
  Unknown,      // not asked yet
  NotRequired,  // the player's region needs no consent
  Required,     // the form must be shown
  Obtained,     // the player answered; CanRequestAds tells which way
};

const char* ConsentStatusName(ConsentStatus status);

/// A region to pretend to be in, for trying the form out.
enum class DebugGeography { Disabled, EEA, NotEEA, RegulatedUSState, Other };

struct ConsentRequest {
  bool tagUnderAgeOfConsent = false;
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

/// The consent-management service: whether the player must be asked before
/// ads are requested, the form that asks, and the answer. Callbacks come on the
/// main thread, after the call has returned; an empty error means success.
class ConsentManager {
 public:
  virtual ~ConsentManager() = default;

  virtual void RequestInfoUpdate(const ConsentRequest& request, std::function<void(AdError)> done) = 0;
  /// Loads the form and shows it when the status is Required; `dismissed` comes
  /// when it closes, or at once when no form was needed.
  virtual void LoadAndShowFormIfRequired(std::function<void(AdError)> dismissed) = 0;

  virtual ConsentStatus Status() const = 0;
  /// Ads may be requested: consent was given, or none is needed. Holds an
  /// earlier start's answer before the first update.
  virtual bool CanRequestAds() const = 0;
};

}  // namespace ember::sdk
