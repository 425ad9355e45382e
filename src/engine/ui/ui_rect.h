#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/ui/screen_rect.h"

namespace ember {

class Canvas;

/// Places an interface element inside its parent's box. Canvas units, x right
/// and y down; anchor (0, 0) is the parent's top-left corner and (1, 1) its
/// bottom-right. Where the anchors coincide, sizeDelta is the size; where they
/// spread, the box stretches with the parent and sizeDelta is added to that.
/// anchoredPosition moves the pivot from the anchors' reference point.
/// The object's Transform local scale (x, y) scales the box about its pivot,
/// children included, so scale tweens pop panels open.
class UiRect : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0};
  glm::vec2 sizeDelta{100};
  /// Multiplies the colours of this element and everything under it (fades).
  float alpha = 1;

  // Set by selectables for their pressed and disabled looks.
  float stateScale = 1;
  Color stateTint{1};

  /// The laid-out box in pixels, before any scale.
  ScreenRect LayoutRect() const;
  /// The box as drawn and hit: scales of this element and its parents applied.
  ScreenRect DrawnRect() const;
  /// Layout pixels per canvas unit: the canvas's scale factor.
  float CanvasScale() const;
  /// Pixels per canvas unit here, scales included.
  float PixelScale() const;
  /// How layout pixels map to drawn pixels here: drawn = layout * scale + offset.
  void DrawMapping(glm::vec2& scale, glm::vec2& offset) const {
    const Frame f = DrawFrame();
    scale = f.scale2;
    offset = f.offset;
  }
  /// Combined alpha and tint of this element and its parents.
  Color InheritedTint() const;
  Canvas* RootCanvas() const;
  UiRect* ParentRect() const;

  // --- layout shortcuts for builders ---
  /// Anchors and pivot at one point of the parent, (0,0) top-left to (1,1) bottom-right.
  UiRect& Anchor(glm::vec2 point, glm::vec2 position, glm::vec2 size);
  /// Fills the parent, inset by `left, top, right, bottom` canvas units.
  UiRect& Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

 private:
  struct Frame {
    glm::vec2 offset{0};  // pixels added after scaling
    float scale = 1;      // uniform part used for pixel sizes
    glm::vec2 scale2{1};  // per-axis scale
  };
  /// The affine map from layout pixels to drawn pixels at this element.
  Frame DrawFrame() const;
};

}  // namespace ember
