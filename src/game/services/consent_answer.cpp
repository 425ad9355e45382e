/*
 * Reduces the consent state to one yes or no and passes it to the mediation and the main analytics
 * service, skipping whichever does not exist. Nothing is cached, so each call reflects the present
 * answer.
 */
#include "game/services/consent_answer.h"

#include "engine/core/world.h"
#include "sdk/ad_services.h"
#include "sdk/services.h"

using namespace ember;

bool ConsentGiven(World& world) {
  sdk::AdServices* ads = world.FindSystem<sdk::AdServices>();
  if (!ads || !ads->HasConsent()) return false;
  const sdk::ConsentStatus status = ads->Consent().Status();
  if (status == sdk::ConsentStatus::NotRequired) return true;
  // An obtained answer alone is not enough, since the player may have refused; ads must also be
  // allowed.
  return status == sdk::ConsentStatus::Obtained && ads->Consent().CanRequestAds();
}

sdk::ConsentSettings AnalyticsConsent(World& world) {
  const bool given = ConsentGiven(world);
  return {given, given, given, given};
}

void PassOnConsent(World& world) {
  const bool given = ConsentGiven(world);
  if (sdk::AdServices* ads = world.FindSystem<sdk::AdServices>(); ads && ads->HasMediation()) {
    ads->Mediation().SetConsent(given);
    ads->Mediation().SetMetaData("do_not_sell", given ? "false" : "true");
  }
  if (sdk::Services* services = world.FindSystem<sdk::Services>(); services && services->Analytics())
    services->Analytics()->SetConsent(AnalyticsConsent(world));
}
