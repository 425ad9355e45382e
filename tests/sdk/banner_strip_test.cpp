/*
 * Draws banners through both ad services on four screen shapes and measures the rectangle that
 * each one's "Frame" object really covers, in screen pixels. Each pairing of screen and service
 * gets its own rig, in which all the cases are created and loaded together and measured after one
 * shared wait. Half a pixel of slack on the far edges absorbs rounding.
 */
#include "sdk/banner_strip.h"
#include "ad_fixture.h"
#include "sdk/local/mediation_ad_views.h"
#include "sdk/local/mobile_ad_views.h"

namespace ember::sdk::test {
namespace {

// Every banner stays inside the strip the game keeps free at its edge, from
// 4:3 to 21:9, whichever service drew it; medium rectangles stay on screen.
TEST(BannerStrip, BannersKeepToTheFreeStripOnEveryScreen) {
  struct Case {
    AdSize size;
    AdPosition position;
  };
  const Case cases[] = {
      {AdSize::Banner(), AdPosition::Top},
      {AdSize::Banner(), AdPosition::Bottom},
      {AdSize::Adaptive(), AdPosition::Top},
      {AdSize::Adaptive(), AdPosition::Bottom},
      {AdSize::Banner(), AdPosition::TopLeft},
      {AdSize::Banner(), AdPosition::BottomRight},
      {AdSize::MediumRectangle(), AdPosition::BottomLeft},
  };
  for (glm::vec2 screen : {glm::vec2(1440, 1080), glm::vec2(1920, 1080), glm::vec2(2520, 1080), glm::vec2(800, 600)}) {
    for (bool mediated : {false, true}) {
      AdRig rig({.consentNotRequired = true});
      rig.t->Get<Input>().SetScreenSize(screen);
      rig.StartMobileAds();
      rig.StartMediation();
      // Only one of these two is filled in a pass, in the order of `cases`, so index i names the
      // same banner in both lists. They own the banners and must live until the measuring is done.
      std::vector<std::unique_ptr<BannerView>> views;
      std::vector<std::unique_ptr<MediationBanner>> banners;
      for (const Case& c : cases) {
        if (mediated) {
          banners.push_back(rig.mediation().CreateBanner({"unit", c.size, c.position}));
          banners.back()->Load();
        } else {
          views.push_back(rig.ads().CreateBanner("unit", c.size, c.position));
          views.back()->Load({});
        }
      }
      rig.t.Advance(1.2f);
      // The strip height is given for a screen 1080 high, so it shrinks with the height alone: at
      // 800x600 the factor is 600 / 1080, about 0.56.
      const float scale = screen.y / 1080;
      for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << (mediated ? " mediated" : "") << " case "
                                        << i);
        Object* art = mediated ? static_cast<LocalMediationBanner&>(*banners[i]).Art()
                               : static_cast<LocalBannerView&>(*views[i]).Art();
        ASSERT_NE(art, nullptr);
        const ScreenRect r = art->FindChild("Frame")->GetComponent<UiRect>()->DrawnRect();
        EXPECT_GE(r.min.x, 0);
        EXPECT_LE(r.max.x, screen.x + 0.5f);
        EXPECT_GE(r.min.y, 0);
        EXPECT_LE(r.max.y, screen.y + 0.5f);
        if (c.size.kind == AdSize::Kind::MediumRectangle) continue;
        const bool top = c.position == AdPosition::Top || c.position == AdPosition::TopLeft;
        if (top)
          EXPECT_LE(r.max.y, kBannerStripHeight * scale + 0.5f);
        else
          EXPECT_GE(r.min.y, screen.y - kBannerStripHeight * scale - 0.5f);
        // The edge checks alone would also pass for a banner shrunk to a sliver, hence this lower
        // bound of 80% of the strip.
        EXPECT_GT(r.max.y - r.min.y, kBannerStripHeight * scale * 0.8f) << "the banner fills its strip";
      }
    }
  }
}

}  // namespace
}  // namespace ember::sdk::test
