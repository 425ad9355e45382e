#pragma once

namespace ember::sdk {

// The game's layout keeps a strip free along the top and the bottom edge of
// the screen for banners, so that no banner ever covers a control. Canvas
// units of the 1920x1080 reference matched by height, like every screen
// canvas of the game: the strip is the same share of any screen's height.
inline constexpr float kBannerStripHeight = 120;
// A medium rectangle sits in a corner, inside this box from the screen's edges.
inline constexpr float kMediumRectangleWidth = 336;
inline constexpr float kMediumRectangleHeight = 280;

}  // namespace ember::sdk
