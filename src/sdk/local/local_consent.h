#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "sdk/consent.h"
#include "sdk/local/ad_switches.h"
#include "sdk/local/consent_file.h"
#include "sdk/local/mailbox.h"

namespace ember::sdk {

/// The consent service that serves by default: it asks with its own form and
/// remembers the answer in the data folder's consent.json. With the
/// consent-not-required switch no one is asked and ads may be requested.
class LocalConsent : public System, public ConsentManager {
 public:
  using System::System;
  static constexpr double kAnswerDelay = 0.4;  // real seconds before the service answers

  void Configure(const AdSwitches& switches, ConsentFile file);

  void RequestInfoUpdate(const ConsentRequest& request, std::function<void(AdError)> done) override;
  void LoadAndShowFormIfRequired(std::function<void(AdError)> dismissed) override;
  ConsentStatus Status() const override { return status_; }
  bool CanRequestAds() const override;

  /// The form's two buttons.
  void Answer(bool adsAllowed);
  bool FormShown() const { return !form_.Empty(); }
  Object* Form() const { return form_.Get(); }

  void BeginFrame() override;

 private:
  void Post(std::function<void()> call);

  Mailbox mailbox_;
  AdSwitches switches_;
  ConsentFile file_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  bool adsAllowed_ = false;
  Ref<Object> form_;
  std::function<void(AdError)> dismissed_;
};

}  // namespace ember::sdk
