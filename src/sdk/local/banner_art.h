#pragma once
#include <string>

#include "engine/core/world.h"
#include "sdk/ad_types.h"

namespace ember::sdk {

/// Draws a test banner or medium rectangle on a canvas of its own: banners in
/// the strip the game keeps free at the top or bottom edge, the medium
/// rectangle in its corner. `source` names the service that served it. The
/// child "Frame" holds the ad and a Button for its taps.
Object& BuildBannerArt(World& world, AdSize size, AdPosition position, const std::string& source);

/// The box a banner-type ad takes, in canvas units: anchor (also the pivot),
/// offset from it, and size; adaptive banners stretch across the screen.
struct BannerPlacement {
  glm::vec2 anchor{0.5f, 0};
  glm::vec2 offset{0};
  glm::vec2 size{0};
  bool fullWidth = false;
};
BannerPlacement PlaceBanner(AdSize size, AdPosition position);

}  // namespace ember::sdk
