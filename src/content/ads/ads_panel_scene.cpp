/*
 * Lays out a test screen where each button calls one method of a single TestingAds component,
 * apart from the last, which raises the review request directly. The buttons come from a table and
 * fill a grid row by row, so their order in the table is their order on the screen. The same
 * component receives the label under the grid as its debug text.
 */
#include "content/ads/ads_content.h"
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "game/services/ad_controller.h"
#include "game/services/testing_ads.h"
#include "sdk/banner_strip.h"

namespace ember::ads {
namespace {

using Action = void (TestingAds::*)();

// One grid cell. The action is a pointer to a TestingAds method without arguments, bound to the
// live component only when the scene is built, which lets the table be constexpr.
struct PanelButton {
  const char* label;
  Icon icon;
  Action action;
};

// One row per family; the banner strips above and below stay clear.
constexpr PanelButton kButtons[] = {
    {"Banner", Icon::Video, &TestingAds::showBannerad},
    {"Hide banner", Icon::Close, &TestingAds::hideBannerad},
    {"Rectangle", Icon::Video, &TestingAds::showMrecBannerad},
    {"Hide rectangle", Icon::Close, &TestingAds::hideMrecBannerad},
    {"Mobile banner", Icon::Video, &TestingAds::showAdmobBannerad},
    {"Hide mobile banner", Icon::Close, &TestingAds::hideAdmobBannerad},
    {"Mobile rectangle", Icon::Video, &TestingAds::showMrecAdmobBannerad},
    {"Hide mobile rect.", Icon::Close, &TestingAds::hideMrecAdmobBannerad},
    {"Interstitial", Icon::Play, &TestingAds::showIntersititial},
    {"Rewarded", Icon::Star, &TestingAds::showRewarded},
    {"Mobile interstitial", Icon::Play, &TestingAds::showIntersititialAdmob},
    {"Mobile rewarded", Icon::Star, &TestingAds::showRewardedAdmob},
    {"Mobile static", Icon::Play, &TestingAds::showStaticAdmob},
    {"Mobile rewarded int.", Icon::Star, &TestingAds::showRewardedIntersititialAdmob},
    {"Rewarded ready?", Icon::Alert, &TestingAds::CheckAndShowRewardedAd},
};

/// The review request the package's listeners answer with the rating dialog.
void AskForReview() { AdController::reviewDialogMethod.Invoke(); }

// The grid is 4 * 350 = 1400 units wide. Its height is fixed at four rows, 4 * 118 = 472, so the
// table's 15 entries and the review button fill all 16 cells.
constexpr int kColumns = 4;
constexpr float kCellWidth = 350;  // four columns fit a 4:3 screen
constexpr float kCellHeight = 118;

}  // namespace

void BuildAdsPanelScene(World& world) {
  // Returns at once when an earlier scene has built the services. The default argument means this
  // call does not itself start the mediation.
  BuildAdsServices(world);
  Object& root = world.CreateObject("TestingAds");
  AddScreenCanvas(root, 10);
  Image& back = AddBox(root, "Back").Owner().AddComponent<Image>();
  back.color = Rgb(0x101318);
  back.Owner().GetComponent<UiRect>()->Stretch();
  auto& panel = root.AddComponent<TestingAds>();
  Ref<TestingAds> self(panel);

  // Clear of the banner strips; the log keeps right of the rectangle's lower-left corner.
  UiRect& grid = AddBox(root, "Buttons")
                     .Anchor({0.5f, 0}, {0, sdk::kBannerStripHeight + 40}, {kColumns * kCellWidth, 4 * kCellHeight});
  grid.pivot = {0.5f, 0};
  int i = 0;
  for (const PanelButton& b : kButtons) {
    ButtonWidget w = AddButton(grid.Owner(), b.label, b.icon, Bind(self, b.action), Key::None,
                               b.icon == Icon::Close ? ButtonLook::Secondary : ButtonLook::Primary);
    // Index 6, for instance, gives column 2 and row 1, placed at (700, 118).
    const int column = i % kColumns, row = i / kColumns;
    // The button is smaller than its cell, 330 by 100, which leaves gaps of 20 and 18 units.
    w.root->GetComponent<UiRect>()->Anchor({0, 0}, {column * kCellWidth, row * kCellHeight},
                                           {kCellWidth - 20, kCellHeight - 18});
    w.root->GetComponent<UiRect>()->pivot = {0, 0};
    // One size for the whole grid; the longest names take two lines.
    w.label->fontSize = 32;
    w.label->wrap = true;
    ++i;
  }
  ButtonWidget rate = AddButton(grid.Owner(), "Rate dialog", Icon::Star, AskForReview);
  // Takes column 3 of row 3, the cell that index 15 would get. A sixteenth table entry would land
  // on top of this button.
  rate.root->GetComponent<UiRect>()->Anchor({0, 0}, {3 * kCellWidth, 3 * kCellHeight},
                                            {kCellWidth - 20, kCellHeight - 18});
  rate.root->GetComponent<UiRect>()->pivot = {0, 0};
  rate.label->fontSize = 32;

  // The log spans the width that the rectangle in the lower-left corner leaves.
  constexpr float kLogLeft = sdk::kMediumRectangleWidth + 60, kLogRight = 40;
  UiRect& logBox = AddBox(root, "Log").Anchor({0.5f, 1}, {0, -sdk::kBannerStripHeight - 40}, {0, 230});
  logBox.anchorMin.x = 0;
  logBox.anchorMax.x = 1;
  // With the anchors on both side edges, sizeDelta is added to the parent's width, so the negative
  // sum cuts off both margins. The shift below then makes them uneven: were the rectangle 300
  // wide, the margins would be 360 and 40, the width the parent's less 400 and the centre 160 to
  // the right.
  logBox.sizeDelta.x = -(kLogLeft + kLogRight);
  logBox.anchoredPosition.x = (kLogLeft - kLogRight) / 2;
  logBox.pivot = {0.5f, 1};
  Image& logBack = logBox.Owner().AddComponent<Image>();
  logBack.color = palette::kPanel;
  logBack.cornerRadius = 30;
  UiRect& textBox = AddBox(logBox.Owner(), "Text");
  textBox.Stretch(30, 16, 30, 16);
  Text& text = AddLabel(textBox.Owner(), "The ads log shows here.", 34, FontStyle::Medium, palette::kText);
  text.bestFit = true;
  panel.debugText = text;

  // The key is one of the names in the remote defaults of the ads services, a number entry with
  // 120 as its default.
  world.CreateObject("PluginCallbacksTest").AddComponent<PluginCallbacksTest>().dummyRemoteKey = "DayDuration";
  world.CreateObject("FindAdsPluginFolder").AddComponent<FindAdsPluginFolder>();
}

}  // namespace ember::ads
