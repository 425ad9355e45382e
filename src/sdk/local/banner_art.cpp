/*
 * Lays out and draws the test banner and medium rectangle. BuildBannerArt asks PlaceBanner for the
 * box, turns it into a Frame on a new canvas, then hands that frame to one of two drawing helpers.
 * The helpers read their measures from the frame's sizeDelta, so the frame must be sized before
 * they run. Anchors go from 0 at the left and top to 1 at the right and bottom.
 */
#include "sdk/local/banner_art.h"

#include "engine/ui/icon_image.h"
#include "sdk/banner_strip.h"
#include "sdk/local/ad_art.h"

namespace ember::sdk {
namespace {

constexpr float kMargin = 6;  // canvas units between the ad and the screen's edge

glm::vec2 AnchorOf(AdPosition position) {
  switch (position) {
    case AdPosition::Top:
      return {0.5f, 0};
    case AdPosition::Bottom:
      return {0.5f, 1};
    case AdPosition::TopLeft:
      return {0, 0};
    case AdPosition::TopRight:
      return {1, 0};
    case AdPosition::BottomLeft:
      return {0, 1};
    case AdPosition::BottomRight:
      return {1, 1};
    case AdPosition::Center:
      return {0.5f, 0.5f};
  }
  // A value that no case matches lands at the top centre.
  return {0.5f, 0};
}

void DrawBanner(UiRect& frame, const std::string& source) {
  // Height is the one frame measure used here, because an adaptive frame's sizeDelta.x is negative
  // and is not a width. With h = 100 the badge is 50 high and starts 25 from the left; the text
  // begins 25 past the badge.
  const float h = frame.sizeDelta.y;
  AddPanel(frame, ad_colors::kPaper, 14, 2, ad_colors::kPaperEdge);
  UiRect& badge = AddTestBadge(frame.Owner(), h * 0.5f);
  badge.anchorMin = badge.anchorMax = badge.pivot = {0, 0.5f};
  badge.anchoredPosition = {h * 0.25f, 0};
  const float left = h * 0.25f + badge.sizeDelta.x + h * 0.25f;

  UiRect& title = AddAdBox(frame.Owner(), "Title");
  // The right inset of 0.8 h keeps the text off the info icon, which covers 0.2 h to 0.62 h from
  // the right edge.
  title.Stretch(left, h * 0.12f, h * 0.8f, h * 0.46f);
  AddAdLabel(title, "Test banner", h * 0.34f, FontStyle::Bold, ad_colors::kInk, TextAlign::Left).wrap = false;
  UiRect& line = AddAdBox(frame.Owner(), "Source");
  line.Stretch(left, h * 0.54f, h * 0.8f, h * 0.12f);
  AddAdLabel(line, "Drawn by the game: " + source, h * 0.24f, FontStyle::Regular, ad_colors::kInkMuted, TextAlign::Left)
      .wrap = false;

  UiRect& info = AddAdBox(frame.Owner(), "Info");
  info.Anchor({1, 0.5f}, {-h * 0.2f, 0}, {h * 0.42f, h * 0.42f});
  info.pivot = {1, 0.5f};
  IconImage& glyph = info.Owner().AddComponent<IconImage>();
  glyph.icon = Icon::Info;
  glyph.color = ad_colors::kInkMuted;
}

void DrawMediumRectangle(UiRect& frame, const std::string& source) {
  // Both parts of sizeDelta are true sizes here, as the medium rectangle is never stretched.
  const glm::vec2 s = frame.sizeDelta;
  AddPanel(frame, ad_colors::kPaper, 18, 2, ad_colors::kPaperEdge);
  UiRect& badge = AddTestBadge(frame.Owner(), 46);
  badge.anchorMin = badge.anchorMax = badge.pivot = {0, 0};
  badge.anchoredPosition = {16, 16};

  UiRect& art = AddAdBox(frame.Owner(), "Picture");
  // The badge ends at 16 + 46 = 62, so a top of 78 leaves a gap of 16.
  art.Anchor({0.5f, 0}, {0, 78}, {s.x - 32, s.y * 0.36f});
  art.pivot = {0.5f, 0};
  AddPanel(art, Rgb(0xdfe6f1), 12);
  UiRect& icon = AddAdBox(art.Owner(), "Icon");
  icon.Stretch(0, 10, 0, 10);
  IconImage& glyph = icon.Owner().AddComponent<IconImage>();
  glyph.icon = Icon::Video;
  glyph.color = ad_colors::kAction;

  UiRect& title = AddAdBox(frame.Owner(), "Title");
  title.Anchor({0.5f, 1}, {0, -58}, {s.x - 32, 44});
  title.pivot = {0.5f, 1};
  AddAdLabel(title, "Test medium rectangle", 34, FontStyle::Bold, ad_colors::kInk).wrap = false;
  UiRect& line = AddAdBox(frame.Owner(), "Source");
  line.Anchor({0.5f, 1}, {0, -18}, {s.x - 32, 34});
  line.pivot = {0.5f, 1};
  AddAdLabel(line, "Drawn by the game: " + source, 24, FontStyle::Regular, ad_colors::kInkMuted).wrap = false;
}

}  // namespace

BannerPlacement PlaceBanner(AdSize size, AdPosition position) {
  BannerPlacement p;
  p.anchor = AnchorOf(position);
  // Points from the anchored edge into the screen, with 0 on a centred axis. BottomRight has
  // anchor {1, 1}, so inward is {-1, -1} and the medium rectangle's offset is {-12, -12}.
  const glm::vec2 inward(p.anchor.x == 0   ? 1.0f
                         : p.anchor.x == 1 ? -1.0f
                                           : 0.0f,
                         p.anchor.y == 0   ? 1.0f
                         : p.anchor.y == 1 ? -1.0f
                                           : 0.0f);
  if (size.kind == AdSize::Kind::MediumRectangle) {
    p.size = {kMediumRectangleWidth, kMediumRectangleHeight};
    p.offset = inward * 12.0f;
    return p;
  }
  const float height = kBannerStripHeight - 2 * kMargin;
  // The standard banner keeps its 320 by 50 shape; adaptive ones fill the strip's width.
  p.fullWidth = size.kind == AdSize::Kind::Adaptive;
  p.size = {height * 6.4f, height};
  p.offset = inward * kMargin;
  return p;
}

Object& BuildBannerArt(World& world, AdSize size, AdPosition position, const std::string& source) {
  const bool medium = size.kind == AdSize::Kind::MediumRectangle;
  Object& root = AddAdCanvas(world, medium ? "TestMediumRectangle" : "TestBanner", kBannerCanvasOrder);
  const BannerPlacement p = PlaceBanner(size, position);
  UiRect& frame = AddAdBox(root, "Frame");
  frame.anchorMin = frame.anchorMax = frame.pivot = p.anchor;
  frame.anchoredPosition = p.offset;
  frame.sizeDelta = p.size;
  if (p.fullWidth) {
    // Between stretched anchors sizeDelta.x is added to the span, so -2 * 6 = -12 makes the frame
    // 12 units narrower than the canvas.
    frame.anchorMin.x = 0;
    frame.anchorMax.x = 1;
    frame.sizeDelta.x = -2 * kMargin;
    frame.anchoredPosition.x = 0;
  }
  frame.Owner().AddComponent<Button>();  // a tap on the ad is its click
  if (medium)
    DrawMediumRectangle(frame, source);
  else
    DrawBanner(frame, source);
  return root;
}

}  // namespace ember::sdk
