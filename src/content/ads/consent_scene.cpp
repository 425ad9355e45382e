#include "content/ads/ads_content.h"
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "game/services/ad_controller.h"
#include "game/services/google_app_tracking.h"

namespace ember::ads {
namespace {

/// The dark woods with a low ember glow and the title, under the consent form.
void BuildBackdrop(World& world) {
  Object& root = world.CreateObject("ConsentCanvas");
  AddScreenCanvas(root);
  Image& night = AddBox(root, "Night").Owner().AddComponent<Image>();
  night.color = Rgb(0x0b0d12);
  night.Owner().GetComponent<UiRect>()->Stretch();
  UiRect& glowBox = AddBox(root, "Glow").Anchor({0.5f, 0.7f}, {0, 0}, {1500, 800});
  Image& glow = glowBox.Owner().AddComponent<Image>();
  glow.color = Rgb(0xff7a1f, 0.2f);
  glow.cornerRadius = 600;
  glow.softness = 420;
  UiRect& titleBox = AddBox(root, "Title").Anchor({0.5f, 0.22f}, {0, 0}, {1300, 200});
  Text& title = AddLabel(titleBox.Owner(), "EMBERWOOD", 170, FontStyle::Bold, palette::kAccentGlow);
  title.shadow = true;
  title.wrap = false;
}

}  // namespace

void BuildConsentScene(World& world) {
  BuildAdsServices(world);
  BuildBackdrop(world);
  Object& host = world.CreateObject("GoogleAppTracking");
  auto& consent = host.AddComponent<GpAppTrackingg::GoogleAppTracking>();
  consent.shouldShowAOAOnCMP = false;  // the menu asks for the app-open ad itself
  consent.shouldSkipOnFirstSession = true;
  consent.shouldAutoShift = true;
  consent.waitForSeconds = 20;
  // The mediation starts whatever the answer, so rewards can still be earned.
  auto startMediation = [] {
    if (AdController::instance) AdController::instance->StartAdController();
  };
  consent.OnConsentSucess.AddListener(startMediation);
  consent.OnConsentFail.AddListener(startMediation);
}

}  // namespace ember::ads
