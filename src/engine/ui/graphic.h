#pragma once
#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_rect.h"

namespace ember {

/// Something drawn in an interface box. Needs a UiRect on its object; drawn
/// in hierarchy order (parents under children), canvas by canvas.
class Graphic : public Component {
 public:
  Color color{1};
  /// Takes touches: the top-most target under a finger receives it, and
  /// nothing under it (UI or world) does.
  bool raycastTarget = true;

  /// Adds quads in layout pixels; `pixelScale` is pixels per canvas unit.
  virtual void Build(UiMesh& mesh, const ScreenRect& rect, float pixelScale) = 0;
  UiRect& Rect() const;
};

}  // namespace ember
