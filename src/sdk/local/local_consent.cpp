/*
 * Keeps the player's consent as a status plus a yes or no, and answers callers through a mailbox
 * emptied at the start of a frame. Configure sets the starting state, an info update may move it
 * to Required, and only then does the form open. Answer closes the form, stores the choice and
 * releases the waiting callback.
 */
#include "sdk/local/local_consent.h"

#include "engine/core/log.h"
#include "sdk/local/consent_form.h"

namespace ember::sdk {

void LocalConsent::Configure(const AdSwitches& switches, ConsentFile file) {
  switches_ = switches;
  file_ = std::move(file);
  status_ = ConsentStatus::Unknown;
  adsAllowed_ = false;
  // The switch wins over a stored answer, which is then not read. A stored refusal still counts as
  // Obtained, so the player is not asked again.
  if (switches_.consentNotRequired) {
    status_ = ConsentStatus::NotRequired;
  } else if (std::optional<bool> answer = file_.Read()) {
    status_ = ConsentStatus::Obtained;
    adsAllowed_ = *answer;
  }
}

bool LocalConsent::CanRequestAds() const {
  return status_ == ConsentStatus::NotRequired || (status_ == ConsentStatus::Obtained && adsAllowed_);
}

void LocalConsent::Post(std::function<void()> call) {
  mailbox_.Post(GetWorld().time.unscaledTime + kAnswerDelay, std::move(call));
}

void LocalConsent::RequestInfoUpdate(const ConsentRequest& request, std::function<void(AdError)> done) {
  Log::Debug("consent: update asked{}", request.tagUnderAgeOfConsent ? " for a minor" : "");
  Post([this, done = std::move(done)] {
    if (switches_.noNetwork || switches_.failStartup) {
      done({AdErrorCode::Network, "the consent service could not be reached"});
      return;
    }
    if (switches_.consentNotRequired)
      status_ = ConsentStatus::NotRequired;
    else if (status_ != ConsentStatus::Obtained)
      status_ = ConsentStatus::Required;
    done({});
  });
}

void LocalConsent::LoadAndShowFormIfRequired(std::function<void(AdError)> dismissed) {
  if (status_ != ConsentStatus::Required) {
    Post([dismissed = std::move(dismissed)] { dismissed({}); });
    return;
  }
  if (FormShown()) {
    Post([dismissed = std::move(dismissed)] { dismissed({AdErrorCode::NotReady, "the consent form is already up"}); });
    return;
  }
  dismissed_ = std::move(dismissed);
  form_ = BuildConsentForm(GetWorld(), [this](bool adsAllowed) { Answer(adsAllowed); });
}

void LocalConsent::Answer(bool adsAllowed) {
  // Once the form is gone, a second press changes nothing.
  if (!FormShown()) return;
  GetWorld().Destroy(*form_);
  form_ = {};
  status_ = ConsentStatus::Obtained;
  adsAllowed_ = adsAllowed;
  file_.Write(adsAllowed);
  Log::Info("consent: the player {} ads", adsAllowed ? "allowed" : "refused");
  // The exchange empties dismissed_, so one showing calls back at most once.
  if (dismissed_) Post([done = std::exchange(dismissed_, {})] { done({}); });
}

void LocalConsent::BeginFrame() { mailbox_.Deliver(GetWorld().time.unscaledTime); }

}  // namespace ember::sdk
