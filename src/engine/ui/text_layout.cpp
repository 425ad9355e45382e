/*
 * Turns text with colour tags into positioned glyphs, relative to the box's top-left corner. Parse
 * yields code points with colours; LayoutText breaks them into lines word by word, trims the ends,
 * then aligns the lines and emits glyphs. Lines hold indices into the parsed runs, so colours and
 * neighbours stay reachable until the end. FitTextSize repeats the whole layout at different sizes
 * to find one that fits.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/utf8.h"

namespace ember {
namespace {

struct Run {
  uint32_t codepoint;
  Color color;
};

bool ParseHex(std::string_view hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  uint32_t v = 0;
  for (char c : hex) {
    const int d = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
    if (d < 0) return false;
    v = v * 16 + static_cast<uint32_t>(d);
  }
  // Eight digits end in alpha: ff800080 splits into colour ff8000 and 0x80 / 255, about 0.5. Eight
  // hex digits just fill the 32 bits of v.
  out = hex.size() == 6 ? Rgb(v) : Rgb(v >> 8, (v & 0xff) / 255.0f);
  return true;
}

/// Code points with their colours; tags that do not parse stay as text.
std::vector<Run> Parse(std::string_view text, const TextStyle& style) {
  std::vector<Run> runs;
  std::vector<Color> stack{style.color};
  size_t i = 0;
  std::string plain;
  // Bytes are collected and decoded together, so a multi-byte character is not split. This must
  // run before the stack changes, or earlier text would take the new colour.
  auto flush = [&] {
    for (uint32_t cp : DecodeUtf8(plain)) runs.push_back({cp, stack.back()});
    plain.clear();
  };
  while (i < text.size()) {
    if (style.richText && text[i] == '<') {
      const size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        Color c;
        if (tag.starts_with("color=#") && ParseHex(tag.substr(7), c)) {
          flush();
          // Scaled by the label's alpha, not the enclosing tag's: 0.5 in the tag and 0.5 on the
          // label give 0.25 at any nesting depth.
          c.a *= style.color.a;
          stack.push_back(c);
          i = close + 1;
          continue;
        }
        if (tag == "/color") {
          flush();
          // The label's own colour stays at the bottom, so a stray closing tag is dropped without
          // emptying the stack that flush reads.
          if (stack.size() > 1) stack.pop_back();
          i = close + 1;
          continue;
        }
      }
    }
    plain += text[i++];
  }
  flush();
  return runs;
}

}  // namespace

std::string StripRichText(std::string_view text) {
  std::string out;
  // Shares Parse with the layout, so both agree on what a tag is. Removing tags depends on
  // richText being on in a default TextStyle.
  for (const Run& r : Parse(text, TextStyle{})) AppendUtf8(out, r.codepoint);
  return out;
}

TextLayout LayoutText(std::string_view text, const TextStyle& style, glm::vec2 box) {
  TextLayout layout;
  layout.size = style.size;
  const float size = style.size;
  const Font& base = Fonts::Get(style.font);
  const std::vector<Run> runs = Parse(text, style);

  struct Placed {
    size_t run;
    float x;
  };
  std::vector<std::vector<Placed>> lines(1);
  std::vector<float> widths(1, 0.0f);
  // A whole-pixel cell as wide as the widest figure, when figures are tabular.
  auto tabular = [&](uint32_t cp) { return style.tabularDigits && cp >= '0' && cp <= '9'; };
  float digitCell = 0;
  if (style.tabularDigits)
    for (uint32_t d = '0'; d <= '9'; ++d) digitCell = std::max(digitCell, Fonts::For(style.font, d).Advance(d, size));
  // Rounded up so the widest figure still fits: 10.3 becomes 11.
  digitCell = std::ceil(digitCell);
  auto advance = [&](size_t i) {
    const uint32_t cp = runs[i].codepoint;
    if (tabular(cp)) return digitCell;
    float a = Fonts::For(style.font, cp).Advance(cp, size);
    const uint32_t before = i > 0 ? runs[i - 1].codepoint : '\n';
    // Figures in cells, and whatever follows one, get no kerning; otherwise a changing digit would
    // shift the text after it.
    if (before != '\n' && !tabular(before)) a += base.Kerning(before, cp, size);
    return a;
  };
  const float limit = style.wrap ? box.x : INFINITY;

  size_t i = 0;
  while (i < runs.size()) {
    const uint32_t cp = runs[i].codepoint;
    if (cp == '\n') {
      lines.emplace_back();
      widths.push_back(0);
      ++i;
      continue;
    }
    if (cp == ' ') {
      // A space at a break is not drawn and takes no room.
      if (!lines.back().empty()) {
        lines.back().push_back({i, widths.back()});
        widths.back() += advance(i);
      }
      ++i;
      continue;
    }
    size_t end = i;
    float wordWidth = 0;
    while (end < runs.size() && runs[end].codepoint != ' ' && runs[end].codepoint != '\n') wordWidth += advance(end++);
    float lineWidth = widths.back();
    // Trailing spaces do not count when deciding to break.
    auto& line = lines.back();
    size_t trailing = line.size();
    while (trailing > 0 && runs[line[trailing - 1].run].codepoint == ' ') --trailing;
    // The first trailing space starts where the visible part ends: after a word 40 wide and a
    // space of 5, lineWidth is 45 and this is 40.
    const float trimmed = trailing == line.size() ? lineWidth : line[trailing].x;
    // An empty line never breaks here, so an overlong word leaves no blank line above it. The 0.01
    // absorbs rounding from summed advances.
    if (!line.empty() && lineWidth + wordWidth > limit + 0.01f) {
      line.resize(trailing);
      widths.back() = trimmed;
      lines.emplace_back();
      widths.push_back(0);
    }
    for (size_t k = i; k < end; ++k) {
      const float a = advance(k);
      // Only a word wider than the whole box is split inside: four glyphs of 10 in a box of 25
      // become two and two. Each line takes at least one glyph, even when the box is narrower than
      // that.
      if (!lines.back().empty() && widths.back() + a > limit + 0.01f && wordWidth > limit) {
        lines.emplace_back();
        widths.push_back(0);
      }
      lines.back().push_back({k, widths.back()});
      widths.back() += a;
    }
    i = end;
  }
  // Drop spaces left at line ends so right and centre alignment look right.
  for (size_t l = 0; l < lines.size(); ++l)
    while (!lines[l].empty() && runs[lines[l].back().run].codepoint == ' ') {
      widths[l] = lines[l].back().x;
      lines[l].pop_back();
    }

  const float lineHeight = base.LineHeight(size) * style.lineSpacing;
  const float ascender = base.Ascender(size);
  const float descender = base.Descender(size);
  // Line height counts between baselines only: three lines at 20 with ascender 15 and descender -5
  // make 40 + 15 + 5 = 60.
  const float height = lineHeight * (lines.size() - 1) + ascender - descender;
  float top = 0;
  // Text taller than its box gets a negative top and spills equally above and below.
  if (style.valign == TextVAlign::Middle) top = (box.y - height) * 0.5f;
  if (style.valign == TextVAlign::Bottom) top = box.y - height;

  for (size_t l = 0; l < lines.size(); ++l) {
    float left = 0;
    if (style.align == TextAlign::Center) left = (box.x - widths[l]) * 0.5f;
    if (style.align == TextAlign::Right) left = box.x - widths[l];
    LaidLine laid;
    laid.width = widths[l];
    const float baseline = std::round(top + ascender + lineHeight * l);
    for (const Placed& p : lines[l]) {
      const Run& r = runs[p.run];
      AppendUtf8(laid.text, r.codepoint);
      // Spaces stay in the line's text but produce no glyph.
      if (r.codepoint == ' ') continue;
      const Font& font = Fonts::For(style.font, r.codepoint);
      // Centres a figure in its cell by whole pixels: an advance of 7 in a cell of 11 moves it by
      // 2.
      const float centre = tabular(r.codepoint) ? std::round((digitCell - font.Advance(r.codepoint, size)) * 0.5f) : 0;
      layout.glyphs.push_back({r.codepoint, &font, {left + p.x + centre, baseline}, r.color});
    }
    layout.extent.x = std::max(layout.extent.x, widths[l]);
    layout.lines.push_back(std::move(laid));
  }
  layout.extent.y = height;
  layout.fits = layout.extent.x <= box.x + 0.5f && height <= box.y + 0.5f;
  return layout;
}

float FitTextSize(std::string_view text, const TextStyle& style, glm::vec2 box, float minSize) {
  int lo = static_cast<int>(std::ceil(minSize));
  int hi = static_cast<int>(std::floor(style.size));
  // With no sizes between the two bounds there is nothing to search, and the minimum is returned.
  if (hi <= lo) return static_cast<float>(std::max(lo, 1));
  TextStyle s = style;
  s.size = static_cast<float>(hi);
  // The full size is tried first, so from here on hi is a size known not to fit.
  if (LayoutText(text, s, box).fits) return s.size;
  // Fitting is monotone enough in practice: a smaller size never needs more room.
  while (hi - lo > 1) {
    // Between 14 and 36 the first try is 25; if it fits, the search goes on in 25..36, otherwise
    // in 14..25.
    const int mid = (lo + hi) / 2;
    s.size = static_cast<float>(mid);
    (LayoutText(text, s, box).fits ? lo : hi) = mid;
  }
  // The largest size found to fit, or the minimum, which is returned untested when no tried size
  // fits.
  return static_cast<float>(lo);
}

}  // namespace ember
