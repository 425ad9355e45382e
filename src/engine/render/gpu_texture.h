#pragma once
#include <GLES3/gl3.h>

#include <cstdint>

#include "engine/render/texture.h"

namespace ember {

/// A texture's GL copy. `external` ones belong to a RenderTexture and are never
/// uploaded from the CPU pixels.
struct Texture::GpuState {
  GLuint id = 0;
  uint64_t version = 0;
  uint64_t generation = 0;
  bool external = false;
};

/// A render target: colour texture plus depth and stencil.
struct RenderTexture::GpuState {
  GLuint framebuffer = 0, depthStencil = 0;
  uint64_t generation = 0;
  std::shared_ptr<Texture> color;  // shares the GL texture with colorTexture
};

namespace gpu {

/// The texture's GL name, uploading on first use or version change.
GLuint PrepareTexture(Texture& texture);
/// Makes the target's framebuffer when missing; binds it.
void BindTarget(RenderTexture& target);

}  // namespace gpu
}  // namespace ember
