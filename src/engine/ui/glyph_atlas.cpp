/*
 * Rasterises a glyph the first time it is asked for and serves the stored entry afterwards. Find
 * packs bitmaps left to right in rows, growing the pixel buffer as rows are reached. A full page
 * is emptied within the same call, so a caller holding uvs across calls must compare Generation().
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/ui/font.h"

namespace ember {

size_t GlyphAtlas::KeyHash::operator()(const std::tuple<const Font*, uint32_t, int>& k) const {
  const size_t a = std::hash<const void*>()(std::get<0>(k));
  // Sizes below 65536 stay under the shifted code point, so the two do not mix before hashing.
  return a ^ (std::hash<uint64_t>()((uint64_t(std::get<1>(k)) << 16) ^ uint64_t(std::get<2>(k))) * 31);
}

GlyphAtlas& GlyphAtlas::Get() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::GlyphAtlas() = default;

void GlyphAtlas::Reset() {
  entries_.clear();
  pixels_.clear();
  cursor_ = {1, 1};
  rowHeight_ = 0;
  ++version_;
  ++generation_;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font& font, uint32_t codepoint, int size) {
  const auto key = std::make_tuple(&font, codepoint, size);
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;

  const GlyphBitmap bitmap = font.Rasterize(codepoint, size);
  constexpr int kPad = 1;  // keeps neighbours out of the filtered edge
  // With x at 2030 a glyph 20 wide would need 2051 of 2048, so a new row starts: from y 1 and a
  // tallest glyph of 30, y becomes 32.
  if (cursor_.x + bitmap.width + kPad > kSize) {
    cursor_ = {1, cursor_.y + rowHeight_ + kPad};
    rowHeight_ = 0;
  }
  // Checked after the row break, so x is already settled. Entries returned earlier dangle once
  // this runs; the current glyph then goes in at 1, 1.
  if (cursor_.y + bitmap.height + kPad > kSize) Reset();

  Entry e;
  e.size = {bitmap.width, bitmap.height};
  e.offset = {bitmap.left, -bitmap.top};
  e.uvMin = glm::vec2(cursor_) / float(kSize);
  e.uvMax = glm::vec2(cursor_ + e.size) / float(kSize);
  // The page grows by the rows this glyph reaches and the blank one under it,
  // which its filtered lower edge reads.
  const size_t rows = static_cast<size_t>(std::min(cursor_.y + bitmap.height + kPad, kSize));
  if (pixels_.size() < rows * kSize) pixels_.resize(rows * kSize, 0);
  for (int y = 0; y < bitmap.height; ++y)
    std::copy_n(&bitmap.pixels[static_cast<size_t>(y) * bitmap.width], bitmap.width,
                &pixels_[static_cast<size_t>(cursor_.y + y) * kSize + cursor_.x]);
  cursor_.x += bitmap.width + kPad;
  rowHeight_ = std::max(rowHeight_, bitmap.height);
  // A zero-width bitmap copies no pixels, so it asks for no upload.
  if (bitmap.width > 0) ++version_;
  return entries_.emplace(key, e).first->second;
}

}  // namespace ember
