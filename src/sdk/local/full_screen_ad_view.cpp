/*
 * Runs a full-screen test ad from build to close. BuildFullScreenAd creates the canvas and gives
 * the view references to the texts and ring that it changes later. Enabling the view stops game
 * time, Update counts a rewarded ad down, and Close restores time and reports whether the reward
 * was earned. Several ads may be up together; they cooperate through paused_ and savedTimeScale_,
 * so that game time returns when the last pausing ad goes.
 */
#include "sdk/local/full_screen_ad_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/icon_image.h"
#include "sdk/local/ad_art.h"

namespace ember::sdk {
namespace {

constexpr glm::vec2 kCard{1240, 720};

struct Look {
  const char* title;
  Icon icon;
  const char* close;
  Icon closeIcon;
};

Look LookOf(FullScreenAdView::Kind kind) {
  switch (kind) {
    case FullScreenAdView::Kind::Interstitial:
      return {"Test interstitial", Icon::Video, "Close", Icon::Close};
    case FullScreenAdView::Kind::Rewarded:
      return {"Test rewarded ad", Icon::Gift, "Skip", Icon::Close};
    case FullScreenAdView::Kind::AppOpen:
      return {"Test app-open ad", Icon::Home, "Continue", Icon::Play};
  }
  return {"Test ad", Icon::Video, "Close", Icon::Close};
}

std::string CountdownLine(float secondsLeft) {
  // Rounds up, so 4.2 shows as 5 and 0.3 as 1; the line does not reach 0 while time is left.
  return fmt::format("Reward in {} s", static_cast<int>(std::ceil(secondsLeft)));
}

}  // namespace

FullScreenAdView* FullScreenAdView::OtherPausing() const {
  for (FullScreenAdView* other : GetWorld().FindObjectsOfType<FullScreenAdView>(true))
    if (other != this && other->paused_) return other;
  return nullptr;
}

void FullScreenAdView::OnEnable() {
  // A view that is already pausing must not save again: it would read the 0 it set itself and lose
  // the game's scale.
  if (paused_ || closed_ || !pauseGame) return;
  // Over another ad, the game's own time scale is the one that ad kept.
  const FullScreenAdView* under = OtherPausing();
  Time& time = GetWorld().time;
  // Say the game runs at 1 and ad A pauses it. Ad B then finds a scale of 0 but takes A's saved 1,
  // so either may close first and the last one still restores 1.
  savedTimeScale_ = under ? under->savedTimeScale_ : time.timeScale;
  time.timeScale = 0;
  paused_ = true;
}

void FullScreenAdView::Update() {
  if (kind != Kind::Rewarded || earned_ || closed_) return;
  // Real time: the game's own time stands still while the ad is up.
  secondsLeft_ = std::max(0.0f, secondsLeft_ - GetWorld().time.unscaledDeltaTime);
  // With 2 of the 5 seconds left, the ring is 1 - 2 / 5 = 0.6 full.
  if (Image* r = ring.Get()) r->fillAmount = 1 - secondsLeft_ / kRewardSeconds;
  if (secondsLeft_ > 0) {
    if (Text* c = countdown.Get()) c->text = CountdownLine(secondsLeft_);
    return;
  }
  // Set before onEarned runs, so a callback that closes the ad makes onClosed receive true, and
  // later updates return at the top.
  earned_ = true;
  if (Image* r = ring.Get()) r->color = ad_colors::kDone;
  if (Text* c = countdown.Get()) c->text = "Reward earned";
  if (Text* label = closeLabel.Get()) label->text = "Close";
  if (onEarned) onEarned();
}

void FullScreenAdView::Close() {
  if (closed_) return;
  closed_ = true;
  // Comes before onClosed, so the callback does not run under this ad's own pause.
  Restore();
  GetWorld().Destroy(Owner());
  if (onClosed) onClosed(earned_);
}

// Covers an ad destroyed without Close, in which case onClosed is not called. After Close it does
// nothing, because paused_ is already false.
void FullScreenAdView::OnDestroy() { Restore(); }

void FullScreenAdView::Restore() {
  if (!paused_) return;
  paused_ = false;
  // The last ad to go gives the game its time back.
  if (!OtherPausing()) GetWorld().time.timeScale = savedTimeScale_;
}

FullScreenAdView& BuildFullScreenAd(World& world, FullScreenAdView::Kind kind, const std::string& source) {
  const Look look = LookOf(kind);
  world.BeginBuild();
  Object& root = AddAdCanvas(world, "TestFullScreenAd", kFullScreenCanvasOrder);
  FullScreenAdView& ad = root.AddComponent<FullScreenAdView>();
  ad.kind = kind;

  UiRect& card = AddAdCard(root, kCard);

  UiRect& badge = AddTestBadge(card.Owner(), 64);
  badge.anchorMin = badge.anchorMax = badge.pivot = {0, 0};
  badge.anchoredPosition = {40, 40};

  Ref<FullScreenAdView> self(ad);
  Button& close = AddAdButton(card.Owner(), "CloseButton", look.close, look.closeIcon, ad_colors::kInk,
                              ad_colors::kActionInk, Key::Escape, [self] { self->Close(); });
  UiRect& closeBox = *close.GetComponent<UiRect>();
  closeBox.anchorMin = closeBox.anchorMax = closeBox.pivot = {1, 0};
  closeBox.anchoredPosition = {-36, 30};
  closeBox.sizeDelta = {300, 100};
  // Update changes this text to "Close" once the reward is earned. The lookup relies on
  // AddAdButton naming its text child "Label".
  ad.closeLabel = *close.Owner().FindChild("Label")->GetComponent<Text>();

  UiRect& title = AddAdBox(card.Owner(), "Title");
  title.Anchor({0.5f, 0}, {0, 160}, {kCard.x - 120, 110});
  title.pivot = {0.5f, 0};
  AddAdLabel(title, look.title, 92, FontStyle::Bold, ad_colors::kInk).wrap = false;

  UiRect& picture = AddAdBox(card.Owner(), "Picture");
  picture.Anchor({0.5f, 0}, {0, 292}, {kCard.x - 120, 250});
  picture.pivot = {0.5f, 0};
  AddPanel(picture, Rgb(0xdfe6f1), 24);
  if (kind == FullScreenAdView::Kind::Rewarded) {
    UiRect& ringBox = AddAdBox(picture.Owner(), "Ring");
    // The ring spans 350 to 150 left of the centre and the countdown box 130 left to 430 right,
    // which keeps them 20 units apart.
    ringBox.Anchor({0.5f, 0}, {-250, 25}, {200, 200});
    ringBox.pivot = {0.5f, 0};
    Image& track = AddPanel(ringBox, Rgb(0xb9c4d6), 0);
    track.fill = Image::Fill::Radial;
    track.ringThickness = 22;
    track.raycastTarget = false;
    UiRect& fillBox = AddAdBox(ringBox.Owner(), "Fill");
    fillBox.Stretch();
    Image& fill = AddPanel(fillBox, ad_colors::kAction, 0);
    fill.fill = Image::Fill::Radial;
    fill.ringThickness = 22;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    ad.ring = fill;
    UiRect& iconBox = AddAdBox(ringBox.Owner(), "Icon");
    // An inset of 55 in the 200-unit box leaves 90 units for the icon, within the 156 that the
    // ring's thickness of 22 leaves open.
    iconBox.Stretch(55, 55, 55, 55);
    IconImage& glyph = iconBox.Owner().AddComponent<IconImage>();
    glyph.icon = look.icon;
    glyph.color = ad_colors::kAction;
    UiRect& count = AddAdBox(picture.Owner(), "Countdown");
    count.Anchor({0.5f, 0.5f}, {150, 0}, {560, 110});
    Text& countText =
        AddAdLabel(count, CountdownLine(FullScreenAdView::kRewardSeconds), 72, FontStyle::Bold, ad_colors::kInk);
    countText.wrap = false;
    ad.countdown = countText;
  } else {
    UiRect& iconBox = AddAdBox(picture.Owner(), "Icon");
    iconBox.Stretch(0, 40, 0, 40);
    IconImage& glyph = iconBox.Owner().AddComponent<IconImage>();
    glyph.icon = look.icon;
    glyph.color = ad_colors::kAction;
  }

  UiRect& line = AddAdBox(card.Owner(), "Source");
  line.Anchor({0.5f, 1}, {0, -44}, {kCard.x - 120, 96});
  line.pivot = {0.5f, 1};
  const std::string note = kind == FullScreenAdView::Kind::Rewarded
                               ? "Watch to the end for the reward; skipping gives none."
                               : "The game is paused while this ad is up.";
  Text& text = AddAdLabel(line, note + "\nDrawn by the game: " + source + ". Nothing leaves this machine.", 36,
                          FontStyle::Regular, ad_colors::kInkMuted);
  text.lineSpacing = 1.1f;
  world.EndBuild();
  return ad;
}

}  // namespace ember::sdk
