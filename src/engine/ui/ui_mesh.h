#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/color.h"
#include "engine/ui/screen_rect.h"

namespace ember {

class Texture;

/// How the fragment shader treats a quad.
enum class UiShade : uint8_t {
  Flat = 0,     // texture (white by default) times colour
  Rounded = 1,  // a rounded box cut from the quad, edges smoothed over one pixel
  Radial = 2,   // a disc or ring, filled clockwise from an angle
  Glyph = 3,    // coverage from the glyph atlas
};

/// Which texture a quad samples.
struct UiTextureRef {
  std::shared_ptr<Texture> texture;  // white when empty
  bool atlas = false;                // the glyph atlas
  friend bool operator==(const UiTextureRef& a, const UiTextureRef& b) {
    return a.texture == b.texture && a.atlas == b.atlas;
  }
};

struct UiVertex {
  glm::vec2 position{0};  // pixels, or canvas units on a world canvas
  glm::vec2 uv{0};
  glm::u8vec4 color{255};
  glm::vec2 local{0};  // layout pixels from the shape's centre
  glm::vec4 shape{0};  // half width, half height, corner radius, ring thickness (0 = solid)
  glm::vec4 fill{0};   // shade, fill amount, start angle (radians, Radial) or softness (Rounded), direction
};

/// One rectangle to draw. `shapeRect` is the whole shape the rounded corners or
/// ring belong to; `rect` may be a part of it (a bar filled to 60%).
struct UiQuad {
  ScreenRect rect;
  ScreenRect shapeRect;
  glm::vec2 uvMin{0}, uvMax{1};
  Color color{1};
  UiShade shade = UiShade::Flat;
  float cornerRadius = 0;  // layout pixels
  float ringThickness = 0;
  float fillAmount = 1;
  float startAngle = 0;  // radians from the top, clockwise
  float direction = 1;   // 1 clockwise, -1 counter-clockwise
  float softness = 0;    // pixels of blur on a rounded edge (shadows)
  UiTextureRef texture;
};

/// The frame's interface geometry, in draw order, split where the texture changes.
class UiMesh {
 public:
  struct Batch {
    UiTextureRef texture;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    int canvas = 0;  // which canvas pass the batch belongs to
  };

  /// Set by the collector before a graphic builds: maps layout pixels to drawn
  /// pixels (scale tweens) and multiplies colours (fades, pressed looks).
  glm::vec2 scale{1};
  glm::vec2 offset{0};
  Color tint{1};
  int canvas = 0;

  void Add(const UiQuad& quad);
  void Clear();
  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<Batch>& Batches() const { return batches_; }
  size_t QuadCount() const { return vertices_.size() / 4; }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
};

}  // namespace ember
