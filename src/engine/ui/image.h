#pragma once
#include <memory>

#include "engine/ui/graphic.h"

namespace ember {

class Texture;

/// A coloured box: flat, textured, rounded, outlined, or filled part-way as a
/// bar or a ring.
class Image : public Graphic {
 public:
  enum class Fill { None, Horizontal, Vertical, Radial };
  enum class Origin { Start, End };  // left/top, or right/bottom

  std::shared_ptr<Texture> texture;  // a sprite; white when empty
  glm::vec2 uvMin{0}, uvMax{1};      // the sprite's part of the texture
  float cornerRadius = 0;            // canvas units; half the height makes a pill
  float outlineWidth = 0;            // canvas units, drawn inside the box
  Color outlineColor = Rgb(0xffffff);
  float softness = 0;  // canvas units of blur (shadows, glows)

  Fill fill = Fill::None;
  float fillAmount = 1;  // 0..1
  Origin fillOrigin = Origin::Start;
  float radialStart = 0;  // degrees clockwise from the top
  bool clockwise = true;
  float ringThickness = 0;  // canvas units; 0 fills the whole disc

  void Build(UiMesh& mesh, const ScreenRect& rect, float pixelScale) override;
};

}  // namespace ember
