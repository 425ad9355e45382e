#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/screen_rect.h"

namespace ember {

class Camera;

/// The root of an interface. A screen canvas covers the screen and scales its
/// canvas units to pixels from a reference resolution; a world canvas is a
/// flat board in the 3D view (a health bar over an animal), drawn with depth.
/// Canvases draw in ascending sortOrder, world canvases before screen ones.
/// Put a UiRect on the same object: its size is the world canvas's size in units.
class Canvas : public Component {
 public:
  enum class Space { Screen, World };
  enum class ScaleMode {
    MatchWidthOrHeight,  // blends between fitting the width and the height
    Expand,              // the whole reference resolution stays visible
    Shrink,              // the reference resolution covers the screen
    ConstantPixelSize,   // `constantScale` pixels per unit
  };

  Space space = Space::Screen;
  glm::vec2 referenceResolution{1920, 1080};
  ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
  /// 0 matches the width, 1 the height. Landscape phones match the height, so
  /// a button keeps its share of the screen's height from 4:3 to 21:9.
  float matchWidthOrHeight = 1;
  float constantScale = 1;
  int sortOrder = 0;
  /// Takes touches; a world canvas never does.
  bool blocksRaycasts = true;

  // World canvases
  float metresPerUnit = 0.01f;
  /// Turns to face the camera every frame (labels and bars over creatures).
  bool faceCamera = false;
  Ref<Camera> camera;  // the main camera when empty

  void OnEnable() override;
  void OnDisable() override;

  /// Pixels per canvas unit; 1 on a world canvas (its units are its own).
  float ScaleFactor() const;
  /// The root box: the screen, or the world canvas's own size at the origin.
  ScreenRect Rect() const;
  /// From canvas units (x right, y down, from the box's top-left) to world metres.
  glm::mat4 UnitsToWorld(const Camera* facing) const;
};

/// Makes an object with a screen canvas and its root box.
Canvas& AddScreenCanvas(Object& object, int sortOrder = 0);

}  // namespace ember
