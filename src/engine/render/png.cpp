#include "engine/render/png.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <vector>

namespace ember {

bool WritePng(const Texture& texture, const std::string& path) {
  const int w = texture.Width(), h = texture.Height();
  if (texture.Pixels().size() != static_cast<size_t>(w) * h) return false;  // a picture kept on the GPU alone
  std::vector<glm::u8vec4> rows(texture.Pixels().size());
  // The texture keeps its bottom row first; PNG starts at the top.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      rows[static_cast<size_t>(h - 1 - y) * w + x] = texture.Pixels()[static_cast<size_t>(y) * w + x];
  return stbi_write_png(path.c_str(), w, h, 4, rows.data(), w * 4) != 0;
}

}  // namespace ember
