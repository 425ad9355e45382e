#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/ui/font.h"

namespace ember {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
  FontStyle font = FontStyle::Medium;
  float size = 32;  // pixels per em
  Color color{1};
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = true;
  bool richText = true;  // <color=#RRGGBB> ... </color>
  float lineSpacing = 1;
  /// Every figure 0-9 takes the same room, centred in it, so clocks and
  /// counters keep their digits evenly spaced and still as they change.
  bool tabularDigits = false;
};

struct LaidGlyph {
  uint32_t codepoint = 0;
  const Font* font = nullptr;
  glm::vec2 pen{0};  // baseline position, pixels from the box's top-left
  Color color{1};
};

struct LaidLine {
  std::string text;  // without tags
  float width = 0;
};

/// Text placed in a box: where every glyph goes, line by line.
struct TextLayout {
  std::vector<LaidGlyph> glyphs;
  std::vector<LaidLine> lines;
  float size = 0;       // the size used (best fit may shrink it)
  glm::vec2 extent{0};  // widest line, height of all lines
  bool fits = true;     // within the box's width and height
};

/// Breaks at spaces to stay within the width (a word wider than the box
/// breaks between letters) and at '\n'. Needs no window: fonts are measured.
TextLayout LayoutText(std::string_view text, const TextStyle& style, glm::vec2 box);

/// The largest whole pixel size from style.size down to minSize whose layout
/// fits the box; minSize when none does.
float FitTextSize(std::string_view text, const TextStyle& style, glm::vec2 box, float minSize);

/// The text without its colour tags.
std::string StripRichText(std::string_view text);

}  // namespace ember
