#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/input/key.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/font.h"
#include "engine/ui/icon.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace ember::sdk {

// What the local test ads are drawn with. Their own pale look stands apart
// from the game's dark panels, so that a test ad is never taken for the game.
namespace ad_colors {
inline const Color kPaper = Rgb(0xf6f3ec);
inline const Color kPaperEdge = Rgb(0x9a948a);
inline const Color kInk = Rgb(0x23262b);
inline const Color kInkMuted = Rgb(0x5d6168);
inline const Color kBadge = Rgb(0xffd23f);
inline const Color kBadgeInk = Rgb(0x1d1a12);
inline const Color kAction = Rgb(0x2f6fde);
inline const Color kActionInk = Rgb(0xffffff);
inline const Color kBackdrop = Rgb(0x0b0e13, 0.94f);
inline const Color kDone = Rgb(0x3aa55c);
}  // namespace ad_colors

// Draw order of the local services' canvases: over every canvas of the game.
inline constexpr int kBannerCanvasOrder = 900;
inline constexpr int kFullScreenCanvasOrder = 1000;
inline constexpr int kConsentCanvasOrder = 1100;

/// The text every test ad carries, on its yellow badge.
inline constexpr const char* kTestAdMark = "TEST AD";

/// A screen canvas of its own, kept across scene loads.
Object& AddAdCanvas(World& world, std::string name, int sortOrder);
/// A child box placed with the UiRect shortcuts afterwards.
UiRect& AddAdBox(Object& parent, std::string name);
Image& AddPanel(UiRect& box, Color color, float cornerRadius, float outline = 0, Color outlineColor = {});
Text& AddAdLabel(UiRect& box, std::string text, float size, FontStyle font, Color color,
                 TextAlign align = TextAlign::Center);
/// The dimmed backdrop over the whole canvas, taking every touch that the card
/// does not, and the paper card of `size` in its middle; returns the card.
UiRect& AddAdCard(Object& root, glm::vec2 size);
/// The yellow "TEST AD" badge, `height` units high, its width to match.
UiRect& AddTestBadge(Object& parent, float height);
/// A rounded button with an optional icon and a key for desktops.
Button& AddAdButton(Object& parent, std::string name, std::string label, Icon icon, Color face, Color ink, Key key,
                    std::function<void()> action);

}  // namespace ember::sdk
