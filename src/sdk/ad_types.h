#pragma once
#include <cstdint>
#include <string>

namespace ember::sdk {

/// Where an ad view sits on the screen. Banners keep to the strip at the top or
/// bottom edge (banner_strip.h); the corners hold the medium rectangle.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// The size of a banner-type view, in the ad service's density-independent units.
struct AdSize {
  enum class Kind { Banner, MediumRectangle, Adaptive };
  Kind kind = Kind::Banner;
  int width = 320;
  int height = 50;

  static AdSize Banner() { return {Kind::Banner, 320, 50}; }
  static AdSize MediumRectangle() { return {Kind::MediumRectangle, 300, 250}; }
  /// As wide as the screen in landscape; the service picks the height. A width
  /// of 0 means the full width of the screen.
  static AdSize Adaptive(int width = 0) { return {Kind::Adaptive, width, 0}; }
};

/// Why an ad service could not do what it was asked.
enum class AdErrorCode {
  None,
  NoFill,          // nothing to serve for this request
  Network,         // the service could not be reached
  NoConsent,       // the user did not agree to ads being requested
  NotInitialized,  // asked before the service started, or its start failed
  NotReady,        // shown before it loaded, or shown twice
  Display,         // loaded, but could not be put on screen
  Internal,
};

struct AdError {
  AdErrorCode code = AdErrorCode::None;
  std::string message;
  explicit operator bool() const { return code != AdErrorCode::None; }
};

const char* AdErrorName(AdErrorCode code);

/// What one impression earned, as the mobile ads service reports it.
struct AdValue {
  enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
  int64_t valueMicros = 0;  // millionths of the currency unit
  std::string currencyCode = "USD";
  Precision precision = Precision::Unknown;
};

const char* PrecisionName(AdValue::Precision precision);

/// Which network filled an ad, for revenue reports.
struct ResponseInfo {
  std::string responseId;
  std::string adapterClassName;      // the network's adapter that served it
  std::string adSourceInstanceName;  // the configured source within that network
};

/// What a rewarded ad grants when watched to the end.
struct Reward {
  std::string type = "reward";
  double amount = 1;
};

}  // namespace ember::sdk
