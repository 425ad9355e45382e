#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/color.h"

namespace ember {

/// RGBA8 pixels kept readable on the CPU; the renderer uploads them when the
/// version changes. Also the target of render-to-texture, read back on demand.
class Texture {
 public:
  Texture(int width, int height, std::string name = {});
  /// A picture that lives on the GPU alone, as a render target's does: it
  /// keeps no pixels here and reads as clear.
  struct GpuOnly {};
  Texture(int width, int height, std::string name, GpuOnly);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Name() const { return name_; }
  /// Pixel (0, 0) is the bottom-left corner. Outside the texture reads clear.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  const std::vector<glm::u8vec4>& Pixels() const { return pixels_; }
  std::vector<glm::u8vec4>& MutablePixels() {
    ++version_;
    return pixels_;
  }
  /// Marks CPU-side pixel changes for upload.
  void Apply() { ++version_; }
  uint64_t Version() const { return version_; }
  bool filterNearest = false;
  bool repeat = true;

  struct GpuState;
  GpuState* gpu = nullptr;
  void (*releaseGpu)(GpuState*) = nullptr;

 private:
  int width_, height_;
  std::string name_;
  std::vector<glm::u8vec4> pixels_;
  uint64_t version_ = 1;
};

/// What a camera draws into instead of the screen.
class RenderTexture {
 public:
  RenderTexture(int width, int height) : width_(width), height_(height) {}
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;
  int Width() const { return width_; }
  int Height() const { return height_; }
  /// The last drawn picture as a readable texture (copied back from the GPU).
  std::shared_ptr<Texture> ReadBack();
  /// The drawn picture as a texture that materials can sample directly; set
  /// when a camera first draws into this target.
  std::shared_ptr<Texture> colorTexture;

  struct GpuState;
  GpuState* gpu = nullptr;
  void (*releaseGpu)(GpuState*) = nullptr;

 private:
  int width_, height_;
};

}  // namespace ember
