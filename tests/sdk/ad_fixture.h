#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "sdk/ad_services.h"
#include "sdk/local/full_screen_ad_view.h"
#include "sdk/local/local_ad_providers.h"
#include "sdk/local/local_consent.h"
#include "sdk/local/local_mediation.h"
#include "sdk/local/local_mobile_ads.h"
#include "support/test_world.h"

namespace ember::sdk::test {

/// The local ad services in a headless test world of their own, on a
/// 1920x1080 screen, with shortcuts to answer the consent form, start the
/// services and touch the screen.
class AdRig {
 public:
  static constexpr glm::vec2 kScreen{1920, 1080};

  explicit AdRig(AdSwitches switches = {}, std::filesystem::path dataDir = {}) {
    t->Get<Input>().SetScreenSize(kScreen);
    InstallLocalAdProviders(t.world(), {std::move(dataDir), switches});
  }
  AdServices& services() { return t->Get<AdServices>(); }
  MobileAds& ads() { return services().Ads(); }
  AdMediation& mediation() { return services().Mediation(); }
  LocalConsent& consent() { return t->Get<LocalConsent>(); }

  /// Asks for consent and, when the form comes up, gives `allowed` by a tap.
  void AnswerConsent(bool allowed) {
    consent().RequestInfoUpdate({}, [](AdError) {});
    t.Advance(1);
    consent().LoadAndShowFormIfRequired([](AdError) {});
    t.Frames(2);
    if (consent().FormShown()) Tap(*consent().Form()->FindChild(allowed ? "Card/AcceptButton" : "Card/RefuseButton"));
    t.Advance(1);
  }
  void StartMobileAds() {
    ads().Initialize([](std::optional<InitializationStatus>) {});
    t.Advance(1);
  }
  void StartMediation() {
    mediation().Initialize("local", "", {MediationFormat::RewardedVideo});
    t.Advance(2);
  }

  /// A finger down and up on the middle of an element, as a player would.
  void Tap(const Object& target) { TapAt(target.GetComponent<UiRect>()->DrawnRect().Center()); }
  void TapAt(glm::vec2 pixel) {
    Input& input = t->Get<Input>();
    input.InjectTouchDown(++touch_, pixel);
    t.Frames(1);
    input.InjectTouchUp(touch_, pixel);
    t.Frames(1);
  }
  /// The full-screen test ad now up, if any.
  FullScreenAdView* Shown() { return t->FindObjectOfType<FullScreenAdView>(); }

  ember::test::TestWorld t;

 private:
  int64_t touch_ = 0;
};

}  // namespace ember::sdk::test
