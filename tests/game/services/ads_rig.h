#pragma once
#include <gtest/gtest.h>

#include <string>

#include "content/ads/ads_content.h"
#include "content/deployment/deployment_settings.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui_rect.h"
#include "game/services/ad_controller.h"
#include "game/services/google_app_tracking.h"
#include "game/services/my_ads_functions.h"
#include "sdk/ad_services.h"
#include "sdk/local/full_screen_ad_view.h"
#include "sdk/local/local_ad_providers.h"
#include "sdk/local/local_consent.h"
#include "sdk/local/local_mediation.h"
#include "support/local_services.h"

namespace ember::test {

/// Every local provider over a fresh data folder, and the game's ads
/// services built on them as the first scene builds them, on a 1920x1080
/// screen. `start` also starts the mediation, as the consent step does.
class AdsRig {
 public:
  explicit AdsRig(const std::string& servicesJson = {}, bool start = true)
      : local(servicesJson, content::StoreCatalog(content::Deployment())) {
    // A launch of its own, as a session starts one: what an earlier rig
    // knew of the ads service's start is not this one's.
    GpAppTrackingg::GoogleAppTracking::_isInitialized.reset();
    world().Get<Input>().SetScreenSize({1920, 1080});
    prefs().Open(Prefs::PathFor(local.folder.Path(), "forest"));
    sdk::InstallLocalAdProviders(world(), local.folder.Path(), local.config);
    world().BeginBuild();
    ads::BuildAdsServices(world());
    world().EndBuild();
    t().Frames(2);
    if (start) {
      AdController::instance->StartAdController();
      t().Advance(3);
    }
  }

  TestWorld& t() { return local.world; }
  World& world() { return local.world.world(); }
  Prefs& prefs() { return world().Get<Prefs>(); }
  MyAdsFunctions& facade() { return *MyAdsFunctions::instance; }
  AdController& controller() { return *AdController::instance; }
  sdk::LocalMediation& mediation() { return world().Get<sdk::LocalMediation>(); }
  sdk::FullScreenAdView* Shown() { return world().FindObjectOfType<sdk::FullScreenAdView>(); }

  void Tap(const Object& target) {
    const glm::vec2 at = target.GetComponent<UiRect>()->DrawnRect().Center();
    Input& input = world().Get<Input>();
    input.InjectTouchDown(++touch_, at);
    t().Frames(1);
    input.InjectTouchUp(touch_, at);
    t().Frames(1);
  }
  /// Names of the events in analytics.jsonl of one service.
  std::vector<std::string> Events(const std::string& service = "analytics") const {
    std::vector<std::string> names;
    for (const nlohmann::json& line : local.EventLines())
      if (line["service"] == service) names.push_back(line["event"]);
    return names;
  }

  LocalServices local;

 private:
  int64_t touch_ = 0;
};

}  // namespace ember::test
