#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace ember {

/// Reads the current framebuffer: RGBA rows from the top of the picture.
std::vector<glm::u8vec4> ReadScreen(glm::ivec2 size);
/// Writes RGBA rows (top first) as a PNG; false when the file cannot be written.
bool WriteScreenPng(const std::string& path, glm::ivec2 size, const std::vector<glm::u8vec4>& pixels);

/// A hidden window with a current GLES 3 context, for pictures of the
/// interface without the game's window. Move-only owner; the context dies with it.
class HiddenGlContext {
 public:
  /// Empty when no context can be had (no display driver).
  static std::unique_ptr<HiddenGlContext> Open(glm::ivec2 size, std::string& error);
  ~HiddenGlContext();
  HiddenGlContext(const HiddenGlContext&) = delete;
  HiddenGlContext& operator=(const HiddenGlContext&) = delete;
  glm::ivec2 DrawableSize() const { return size_; }
  void ClearScreen(glm::vec4 color);

 private:
  HiddenGlContext() = default;
  void* window_ = nullptr;
  void* context_ = nullptr;
  glm::ivec2 size_{0};
};

}  // namespace ember
