/*
 * Loads typefaces through FreeType, measures text with them and rasterizes glyphs. Measures are
 * kept in font units and scaled by size over units per em, so they don't depend on the pixel size
 * that Rasterize last set on the shared face. Fonts finds the files, keeps one Font per style and
 * falls back to the icon face for missing glyphs.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <filesystem>
#include <mutex>
#include <unordered_map>

namespace ember {
namespace {

FT_Library Library() {
  // Started once, on first use; if that throws, the next call tries again. The library is never
  // shut down, so fonts destroyed at process exit can still release their faces.
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw FontError("FreeType could not start");
    return lib;
  }();
  return library;
}

}  // namespace

struct Font::Face {
  FT_Face face = nullptr;
  float unitsPerEm = 1;
  // Filled by Advance, a const method, hence mutable. No lock guards it.
  mutable std::unordered_map<uint32_t, float> advances;  // font units
  ~Face() {
    if (face) FT_Done_Face(face);
  }
};

Font::Font(const std::string& path) : face_(std::make_unique<Face>()), path_(path) {
  if (FT_New_Face(Library(), path.c_str(), 0, &face_->face) != 0 || !face_->face)
    throw FontError("cannot load font " + path);
  face_->unitsPerEm = static_cast<float>(face_->face->units_per_EM);
}

Font::~Font() = default;

bool Font::HasGlyph(uint32_t codepoint) const { return FT_Get_Char_Index(face_->face, codepoint) != 0; }

// A codepoint the font lacks maps to glyph 0 and gets the advance of the placeholder glyph. For
// example, 600 units at 1000 per em and size 20 give 12 pixels.
float Font::Advance(uint32_t codepoint, float size) const {
  auto it = face_->advances.find(codepoint);
  if (it == face_->advances.end()) {
    const FT_UInt index = FT_Get_Char_Index(face_->face, codepoint);
    float units = 0;
    if (FT_Load_Glyph(face_->face, index, FT_LOAD_NO_SCALE) == 0)
      units = static_cast<float>(face_->face->glyph->metrics.horiAdvance);
    // A glyph that fails to load is cached with advance 0, so it isn't tried again.
    it = face_->advances.emplace(codepoint, units).first;
  }
  return it->second * size / face_->unitsPerEm;
}

float Font::Kerning(uint32_t left, uint32_t right, float size) const {
  // Fonts without a kerning table skip both glyph lookups.
  if (!FT_HAS_KERNING(face_->face)) return 0;
  FT_Vector k{};
  FT_Get_Kerning(face_->face, FT_Get_Char_Index(face_->face, left), FT_Get_Char_Index(face_->face, right),
                 FT_KERNING_UNSCALED, &k);
  return static_cast<float>(k.x) * size / face_->unitsPerEm;
}

float Font::Ascender(float size) const { return face_->face->ascender * size / face_->unitsPerEm; }
float Font::Descender(float size) const { return face_->face->descender * size / face_->unitsPerEm; }
float Font::LineHeight(float size) const { return face_->face->height * size / face_->unitsPerEm; }

GlyphBitmap Font::Rasterize(uint32_t codepoint, int size) const {
  GlyphBitmap out;
  FT_Face face = face_->face;
  // Sizes below 1 are raised to 1. Any failure here or below returns an empty bitmap of zero size
  // rather than throwing.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(size, 1))) != 0) return out;
  // Light hinting keeps the outlines' widths, so drawn glyphs match the layout.
  if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return out;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = face->glyph->bitmap_left;
  out.top = face->glyph->bitmap_top;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  // FreeType's rows may be padded, so the source steps by pitch while the packed copy steps by
  // width.
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.pixels[static_cast<size_t>(y) * out.width + x] = bitmap.buffer[y * bitmap.pitch + x];
  return out;
}

std::string Font::GlyphName(uint32_t codepoint) const {
  if (!FT_HAS_GLYPH_NAMES(face_->face)) return {};
  const FT_UInt index = FT_Get_Char_Index(face_->face, codepoint);
  // Index 0 is the placeholder for missing glyphs; its name would wrongly suggest that the font
  // has the codepoint.
  if (index == 0) return {};
  char name[128] = {};
  if (FT_Get_Glyph_Name(face_->face, index, name, sizeof(name)) != 0) return {};
  return name;
}

const Font& Fonts::Get(FontStyle style) {
  // Debian's font packages put them here; a phone build ships them in fonts/.
  static const std::array<const char*, static_cast<size_t>(FontStyle::Count)> kFiles = {
      "quicksand/Quicksand-Regular.ttf", "quicksand/Quicksand-Medium.ttf", "quicksand/Quicksand-Bold.ttf",
      "materialdesignicons-webfont/materialdesignicons-webfont.ttf"};
  static std::array<std::unique_ptr<Font>, static_cast<size_t>(FontStyle::Count)> loaded;
  static std::mutex lock;
  // Held through the search and load, so two threads asking for the same style can't load it
  // twice. It doesn't cover later use of the returned font.
  std::lock_guard guard(lock);
  auto& slot = loaded[static_cast<size_t>(style)];
  if (!slot) {
    const std::string file = kFiles[static_cast<size_t>(style)];
    // The first root is relative to the working directory and wins over the system's fonts.
    for (const char* root : {"fonts/", "/usr/share/fonts/truetype/"}) {
      const std::string path = root + file;
      if (std::filesystem::exists(path)) {
        slot = std::make_unique<Font>(path);
        break;
      }
    }
    // The slot stays empty after this, so a later call searches again.
    if (!slot) throw FontError("font not installed: " + file);
  }
  return *slot;
}

const Font& Fonts::For(FontStyle style, uint32_t codepoint) {
  const Font& own = Get(style);
  if (style == FontStyle::Icons || own.HasGlyph(codepoint)) return own;
  const Font& icons = Get(FontStyle::Icons);
  // When neither face has the glyph, the style's own font is returned and draws its placeholder.
  return icons.HasGlyph(codepoint) ? icons : own;
}

}  // namespace ember
