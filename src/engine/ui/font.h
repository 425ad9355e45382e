#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ember {

/// The typefaces the interface draws with.
enum class FontStyle : uint8_t { Regular, Medium, Bold, Icons, Count };

class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A glyph drawn at one pixel size: 8-bit coverage, top row first.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;  // pixels from the pen to the bitmap's left edge and up to its top edge
  std::vector<uint8_t> pixels;
};

/// One loaded typeface. Measures are linear in the size (no hinting), so
/// layout works without drawing anything, and agrees with what is drawn.
class Font {
 public:
  /// Throws FontError naming the file when it cannot be read.
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool HasGlyph(uint32_t codepoint) const;
  /// Pixels the pen moves after the glyph at `size` pixels per em.
  float Advance(uint32_t codepoint, float size) const;
  float Kerning(uint32_t left, uint32_t right, float size) const;
  float Ascender(float size) const;
  float Descender(float size) const;  // negative: below the baseline
  float LineHeight(float size) const;
  GlyphBitmap Rasterize(uint32_t codepoint, int size) const;
  /// The name the font itself gives the glyph of a codepoint ("" when none).
  std::string GlyphName(uint32_t codepoint) const;
  const std::string& Path() const { return path_; }

 private:
  struct Face;
  std::unique_ptr<Face> face_;
  std::string path_;
};

/// The process's fonts, each loaded on first use and kept until exit.
class Fonts {
 public:
  /// Throws FontError when the font is not installed.
  static const Font& Get(FontStyle style);
  /// The face that has the glyph: the style's own, else the icons, else the style's.
  static const Font& For(FontStyle style, uint32_t codepoint);
};

}  // namespace ember
