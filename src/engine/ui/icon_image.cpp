/*
 * Turns one icon into a single atlas quad, sized by the glyph's bitmap and not by the box.
 */
#include "engine/ui/icon_image.h"

#include <cmath>

#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"

namespace ember {

void IconImage::Build(UiMesh& mesh, const ScreenRect& rect, float) {
  if (icon == Icon::None) return;
  const Font& font = Fonts::Get(FontStyle::Icons);
  // A 48 by 30 box at scale 0.8 gives 24; the floor of 1 keeps an empty box from asking for size
  // 0.
  const int size = std::max(1, static_cast<int>(std::round(std::min(rect.Width(), rect.Height()) * scale)));
  const GlyphAtlas::Entry& e = GlyphAtlas::Get().Find(font, Codepoint(icon), size);
  // Centre the drawn shape itself: the font's em boxes carry uneven margins.
  UiQuad q;
  q.rect.min = glm::round(rect.Center() - glm::vec2(e.size) * 0.5f);
  q.rect.max = q.rect.min + glm::vec2(e.size);
  q.shapeRect = q.rect;
  q.uvMin = e.uvMin;
  q.uvMax = e.uvMax;
  q.shade = UiShade::Glyph;
  q.texture.atlas = true;
  q.color = color;
  mesh.Add(q);
}

}  // namespace ember
