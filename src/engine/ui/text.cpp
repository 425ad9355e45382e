/*
 * Lays a label out in pixels and emits one atlas quad for each glyph that has a bitmap. Build and
 * Layout both go through LayoutIn, which keeps the last result under a key made of its inputs.
 * Glyph positions are relative to the box, so Build adds the box's corner itself.
 */
#include "engine/ui/text.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/glyph_atlas.h"

namespace ember {

TextLayout Text::Layout() const {
  const UiRect& r = Rect();
  return LayoutIn(r.LayoutRect(), r.CanvasScale());
}

TextLayout Text::LayoutIn(const ScreenRect& rect, float px) const {
  TextStyle style;
  style.font = font;
  // Whole pixels, at least 1: 36 units at scale 1.5 give 54. Build relies on this when it casts
  // the size to int for the atlas.
  style.size = std::max(1.0f, std::round(fontSize * px));
  style.color = color;
  style.align = align;
  style.valign = valign;
  style.wrap = wrap;
  style.richText = richText;
  style.lineSpacing = lineSpacing;
  style.tabularDigits = tabularDigits;
  const glm::vec2 box = rect.Size();
  // Whatever changes the layout must be part of this key, or a stale one is returned. Colour
  // belongs here because the glyphs carry it; the box's position does not, so a moved label reuses
  // its layout.
  const std::string key = fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{},{},{},{}", text, style.size, int(font),
                                      int(align), int(valign), wrap, bestFit, minSize * px, box.x, box.y, richText,
                                      lineSpacing, tabularDigits, color.r, color.g, color.b, color.a);
  if (key == cachedKey_) return cached_;
  if (bestFit) style.size = FitTextSize(text, style, box, std::max(1.0f, std::round(minSize * px)));
  cached_ = LayoutText(text, style, box);
  cachedKey_ = key;
  return cached_;
}

void Text::Build(UiMesh& mesh, const ScreenRect& rect, float px) {
  if (text.empty()) return;
  TextLayout layout = LayoutIn(rect, px);
  const int size = static_cast<int>(layout.size);
  GlyphAtlas& atlas = GlyphAtlas::Get();
  auto emit = [&](glm::vec2 shift, const Color* over) {
    for (const LaidGlyph& g : layout.glyphs) {
      const GlyphAtlas::Entry& e = atlas.Find(*g.font, g.codepoint, size);
      if (e.size.x == 0) continue;
      UiQuad q;
      q.rect.min = rect.min + glm::round(g.pen) + glm::vec2(e.offset) + shift;
      q.rect.min = glm::round(q.rect.min);
      q.rect.max = q.rect.min + glm::vec2(e.size);
      q.shapeRect = q.rect;
      q.uvMin = e.uvMin;
      q.uvMax = e.uvMax;
      q.shade = UiShade::Glyph;
      q.texture.atlas = true;
      // Tags give their colours; the label's alpha fades them all.
      q.color = over ? *over : Color(glm::vec3(g.color), g.color.a);
      mesh.Add(q);
    }
  };
  // The shadow goes in first so the letters cover it. It drops 6% of the size, at least a pixel: 3
  // at size 50, 1 at size 10.
  if (shadow) emit(glm::vec2(0, std::max(1.0f, layout.size * 0.06f)), &shadowColor);
  emit(glm::vec2(0), nullptr);
}

}  // namespace ember
