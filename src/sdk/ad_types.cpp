/*
 * Turns the ad and consent enums into fixed text through switches without a default, so a compiler
 * that checks enum switches can point out a new value with no case. The results are string
 * literals: callers may keep the pointers and must not free them.
 */
#include "sdk/ad_types.h"

#include "sdk/consent.h"

namespace ember::sdk {

const char* AdErrorName(AdErrorCode code) {
  switch (code) {
    case AdErrorCode::None:
      return "none";
    case AdErrorCode::NoFill:
      return "no fill";
    case AdErrorCode::Network:
      return "network";
    case AdErrorCode::NoConsent:
      return "no consent";
    case AdErrorCode::NotInitialized:
      return "not initialised";
    case AdErrorCode::NotReady:
      return "not ready";
    case AdErrorCode::Display:
      return "display";
    case AdErrorCode::Internal:
      return "internal";
  }
  // Reached only by a value outside the named codes, such as an integer cast to the enum.
  return "unknown";
}

const char* PrecisionName(AdValue::Precision precision) {
  switch (precision) {
    case AdValue::Precision::Unknown:
      return "UNKNOWN";
    case AdValue::Precision::Estimated:
      return "ESTIMATED";
    case AdValue::Precision::PublisherProvided:
      return "PUBLISHER_PROVIDED";
    case AdValue::Precision::Precise:
      return "PRECISE";
  }
  // A value outside the enum thus reads the same as Precision::Unknown.
  return "UNKNOWN";
}

const char* ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      return "Unknown";
    case ConsentStatus::NotRequired:
      return "NotRequired";
    case ConsentStatus::Required:
      return "Required";
    case ConsentStatus::Obtained:
      return "Obtained";
  }
  return "Unknown";
}

}  // namespace ember::sdk
