#pragma once
#include "engine/core/world.h"
#include "sdk/ad_mediation.h"
#include "sdk/consent.h"
#include "sdk/mobile_ads.h"

namespace ember::sdk {

/// Where the game finds the ad services the application chose. The services
/// themselves belong to whoever installed them (for the local ones, the world).
class AdServices : public System {
 public:
  using System::System;

  void Provide(MobileAds& ads) { ads_ = &ads; }
  void Provide(ConsentManager& consent) { consent_ = &consent; }
  void Provide(AdMediation& mediation) { mediation_ = &mediation; }

  bool HasMobileAds() const { return ads_ != nullptr; }
  bool HasConsent() const { return consent_ != nullptr; }
  bool HasMediation() const { return mediation_ != nullptr; }

  /// Throw std::logic_error when nothing was provided.
  MobileAds& Ads() const;
  ConsentManager& Consent() const;
  AdMediation& Mediation() const;

 private:
  MobileAds* ads_ = nullptr;
  ConsentManager* consent_ = nullptr;
  AdMediation* mediation_ = nullptr;
};

}  // namespace ember::sdk
