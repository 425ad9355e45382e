/*
 * Hands out the installed services by reference and throws std::logic_error while a pointer is
 * still null; where a service is optional, ask the matching Has method first.
 */
#include "sdk/ad_services.h"

#include <stdexcept>

namespace ember::sdk {

MobileAds& AdServices::Ads() const {
  if (!ads_) throw std::logic_error("no mobile ads service was installed");
  return *ads_;
}

ConsentManager& AdServices::Consent() const {
  if (!consent_) throw std::logic_error("no consent service was installed");
  return *consent_;
}

AdMediation& AdServices::Mediation() const {
  if (!mediation_) throw std::logic_error("no ad mediation service was installed");
  return *mediation_;
}

}  // namespace ember::sdk
