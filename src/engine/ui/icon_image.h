#pragma once
#include "engine/ui/graphic.h"
#include "engine/ui/icon.h"

namespace ember {

/// One icon glyph, as large as fits its box (times `scale`), centred.
class IconImage : public Graphic {
 public:
  Icon icon = Icon::None;
  float scale = 1;

  IconImage() { raycastTarget = false; }
  void Build(UiMesh& mesh, const ScreenRect& rect, float pixelScale) override;
};

}  // namespace ember
