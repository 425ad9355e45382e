#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ember {

class Font;

/// Glyphs drawn once per pixel size, packed in rows into one 8-bit texture.
/// The renderer uploads the pixels when the version changes. Only the rows the
/// glyphs have reached are kept (and uploaded): Pixels() holds Rows() rows of
/// kSize, the row under the last glyphs blank. When the page is full it starts
/// over; Generation() then changes and uvs taken before are stale.
class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;

  struct Entry {
    glm::vec2 uvMin{0}, uvMax{0};
    glm::ivec2 size{0};    // bitmap pixels
    glm::ivec2 offset{0};  // bitmap's top-left from the pen, y down
  };

  static GlyphAtlas& Get();
  const Entry& Find(const Font& font, uint32_t codepoint, int size);

  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  int Rows() const { return static_cast<int>(pixels_.size() / kSize); }
  uint64_t Version() const { return version_; }
  uint64_t Generation() const { return generation_; }

 private:
  GlyphAtlas();
  void Reset();
  struct KeyHash {
    size_t operator()(const std::tuple<const Font*, uint32_t, int>& k) const;
  };
  std::unordered_map<std::tuple<const Font*, uint32_t, int>, Entry, KeyHash> entries_;
  std::vector<uint8_t> pixels_;
  glm::ivec2 cursor_{1, 1};
  int rowHeight_ = 0;
  uint64_t version_ = 1;
  uint64_t generation_ = 1;
};

}  // namespace ember
