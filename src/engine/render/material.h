#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/color.h"
#include "engine/render/texture.h"

namespace ember {

/// How a surface is drawn. Low-poly surfaces take their colour from the
/// vertices, tinted by `color`; sky, water, flames and glass have their own kinds.
struct Material {
  enum class Kind {
    Lit,      // vertex colour, sun, moon, point and spot lights, shadows, fog
    Unlit,    // vertex colour only, with fog (glow, distant cards)
    Sky,      // gradient dome with sun, moon, stars and clouds; see `floats`
    Water,    // lit, transparent, gently moving
    Foliage,  // lit, sways in the wind by height
  };
  enum class Blend { Opaque, Transparent, Additive };

  std::string name;
  Kind kind = Kind::Lit;
  Blend blend = Blend::Opaque;
  Color color{1};                    // multiplies the vertex colour; alpha for Transparent
  Color emission{0, 0, 0, 0};        // added after lighting, not fogged away entirely
  std::shared_ptr<Texture> texture;  // multiplies the colour when set (uv)
  bool doubleSided = false;
  bool castShadows = true;
  bool receiveFog = true;
  /// Named float properties a game script may drive. The renderer reads:
  ///   Sky (RenderSettings::skybox; the sun's and moon's discs sit opposite the
  ///   forward axis of RenderSettings::sun and ::moon, while those lights are enabled):
  ///     "day"            0 night .. 1 full day; blends the gradient and fades the stars (1)
  ///     "cloudCover"     0 clear .. 1 overcast (0.4)
  ///     "cloudSpeed"     drift of the clouds, sky units a second (0.01)
  ///     "starBrightness" 0 hides the stars (1)
  ///     "sunSize", "moonSize"  angular diameters in degrees (2.5, 3)
  ///     "horizonFog"     how far the fog colour takes the horizon, 0..1, when fog is on (1)
  ///   `color` tints the whole sky.
  ///   Foliage: "sway" metres of sway per metre of height (0.03), "swaySpeed" sways a second (0.25).
  std::unordered_map<std::string, float> floats;

  float GetFloat(const std::string& key, float fallback = 0) const {
    auto it = floats.find(key);
    return it == floats.end() ? fallback : it->second;
  }
  void SetFloat(const std::string& key, float value) { floats[key] = value; }
};

}  // namespace ember
