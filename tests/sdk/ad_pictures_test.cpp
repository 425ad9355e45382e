/*
 * Photographs the local test ads over the forest scene. The fixture builds the scene and installs
 * the ad providers with consent switched off, so ads come up without a form. The test then starts
 * both ad services and saves the banners, the full-screen ads and lastly the consent form,
 * clearing each ad away before the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "content/forest/forest_world.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_renderer.h"
#include "sdk/ad_services.h"
#include "sdk/local/full_screen_ad_view.h"
#include "sdk/local/local_ad_providers.h"
#include "sdk/local/local_consent.h"
#include "support/picture_window.h"
#include "support/test_world.h"

namespace ember::sdk::test {
namespace {

/// Every test ad over the forest scene in a hidden window, to look at; run by
/// hand with --gtest_also_run_disabled_tests --gtest_filter=*AdPictures*, into
/// EMBER_PICTURES or here.
class AdPictures : public ember::test::PictureFixture {
 protected:
  void SetUp() override {
    ember::test::PictureFixture::SetUp();
    // A skip raised in the base SetUp only returns from that function, so it has to be checked
    // before the window is used here.
    if (IsSkipped()) return;
    t->Get<UiRenderer>();
    t->Get<Input>().SetScreenSize(window->DrawableSize());
    forest::BuildForestScene(t.world());
    InstallLocalAdProviders(t.world(), {{}, {.consentNotRequired = true}});
    t.Frames(2);
  }
  // Runs one frame first so the picture shows the current state. A failed assertion leaves only
  // this function; the test goes on to the next picture.
  void Save(const std::string& name) {
    const std::filesystem::path path = ember::test::PicturesFolder() / name;
    t.Frames(1);
    ASSERT_TRUE(t->Get<Renderer>().SaveScreenshot(path.string()));
  }
};

TEST_F(AdPictures, DISABLED_SavesEachFormatOverTheForest) {
  AdServices& services = t->Get<AdServices>();
  services.Ads().Initialize([](std::optional<InitializationStatus>) {});
  services.Mediation().Initialize("local", "", {MediationFormat::RewardedVideo});
  t.Advance(2, 0.1f);

  struct BannerShot {
    const char* file;
    AdSize size;
    AdPosition position;
    bool mediated;
  };
  const BannerShot banners[] = {
      {"ad_banner_top.png", AdSize::Banner(), AdPosition::Top, false},
      {"ad_banner_adaptive_bottom.png", AdSize::Adaptive(), AdPosition::Bottom, true},
      {"ad_medium_rectangle.png", AdSize::MediumRectangle(), AdPosition::BottomLeft, false},
  };
  // Both owners live inside the loop body, so each banner is destroyed before the next is made and
  // no two share a picture.
  for (const BannerShot& b : banners) {
    std::unique_ptr<BannerView> view;
    std::unique_ptr<MediationBanner> mediated;
    if (b.mediated) {
      mediated = services.Mediation().CreateBanner({"unit", b.size, b.position});
      mediated->Load();
    } else {
      view = services.Ads().CreateBanner("unit", b.size, b.position);
      view->Load({});
    }
    t.Advance(1.2f, 0.1f);
    Save(b.file);
  }
  t.Frames(1);

  std::unique_ptr<InterstitialAd> interstitial;
  std::unique_ptr<AppOpenAd> appOpen;
  // The callbacks write to the locals above by reference, so those must outlive the loads; the ads
  // are kept there because the show functions below use them later.
  services.Ads().LoadInterstitial("unit", {}, [&](auto ad, AdError) { interstitial = std::move(ad); });
  services.Ads().LoadAppOpen("unit", {}, [&](auto ad, AdError) { appOpen = std::move(ad); });
  t.Advance(1.2f, 0.1f);
  // Stops the test here if a load failed, since the show functions dereference both pointers.
  ASSERT_TRUE(interstitial && appOpen);
  const std::pair<const char*, std::function<void()>> shows[] = {
      {"ad_interstitial.png", [&] { interstitial->Show(); }},
      {"ad_app_open.png", [&] { appOpen->Show(); }},
      {"ad_rewarded.png", [&] { services.Mediation().ShowRewardedVideo(); }},
  };
  for (const auto& [file, show] : shows) {
    show();
    t.Advance(2.1f, 0.1f);
    Save(file);
    FullScreenAdView* ad = t->FindObjectOfType<FullScreenAdView>();
    ASSERT_NE(ad, nullptr);
    // The rewarded ad gets a second picture 5.3 s after it was shown: 2.1 s plus 3.2 s.
    if (ad->kind == FullScreenAdView::Kind::Rewarded) {
      t.Advance(3.2f, 0.1f);
      Save("ad_rewarded_earned.png");
    }
    // Closed before the next one is shown, so the search by type finds the new ad and not this
    // one.
    ad->Close();
    t.Frames(2);
  }

  // The consent form, as a first start in a region that needs it shows it.
  LocalConsent& consent = t->Get<LocalConsent>();
  // Replaces the setup's switches, which had consent not required, with defaults so that the form
  // can come up.
  consent.Configure({}, ConsentFile());
  consent.RequestInfoUpdate({}, [](AdError) {});
  t.Advance(0.6f, 0.1f);
  consent.LoadAndShowFormIfRequired([](AdError) {});
  t.Frames(2);
  Save("ad_consent_form.png");
}

}  // namespace
}  // namespace ember::sdk::test
