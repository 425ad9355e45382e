/*
 * Keeps GL copies of CPU-side textures and render targets in step with their owners.
 * PrepareTexture uploads pixels when their version has moved, while BindTarget builds a
 * framebuffer on first use and binds it; both create the state that the destructors later hand to
 * the release function stored beside it. That state carries the context generation it was made
 * under, so GL names from a dead context are dropped without being deleted. Preparing, binding and
 * reading back need the GL context to be current.
 */
#include "engine/render/texture.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/gpu_texture.h"
#include "engine/render/window.h"

namespace ember {
namespace {

// Tells whether GL names stamped with this generation may still be used. GL numbers objects per
// context, so a stale name could belong to an unrelated object in the new one, and with no live
// context no GL call may be made.
bool Current(uint64_t generation) { return generation == Window::ContextGeneration() && Window::ContextAlive(); }

void ReleaseTexture(Texture::GpuState* state) {
  // External states borrow a name that their render target deletes, so only the struct goes here.
  if (state && !state->external && Current(state->generation)) glDeleteTextures(1, &state->id);
  delete state;
}

void ReleaseTarget(RenderTexture::GpuState* state) {
  if (state && Current(state->generation)) {
    glDeleteFramebuffers(1, &state->framebuffer);
    glDeleteRenderbuffers(1, &state->depthStencil);
    // The colour texture is shared and may outlive the target, so its GL name is deleted here
    // while its state struct stays with the Texture that owns it.
    if (state->color && state->color->gpu) glDeleteTextures(1, &state->color->gpu->id);
  }
  delete state;
}

}  // namespace

Texture::Texture(int width, int height, std::string name)
    : width_(width), height_(height), name_(std::move(name)), pixels_(static_cast<size_t>(width) * height) {
  // The message uses name_ because name has already been moved from.
  if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a positive size: " + name_);
}

Texture::Texture(int width, int height, std::string name, GpuOnly)
    : width_(width), height_(height), name_(std::move(name)) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a positive size: " + name_);
}

Texture::~Texture() {
  if (gpu && releaseGpu) releaseGpu(gpu);
}

Color Texture::GetPixel(int x, int y) const {
  // The empty check covers GPU-only textures, which have a size but no pixels to index.
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return Color(0);
  // Rows are stored one after another from the bottom: in a texture 4 wide, (1, 2) is element 2 *
  // 4 + 1 = 9. Bytes become 0 to 1.
  return Color(pixels_[static_cast<size_t>(y) * width_ + x]) / 255.0f;
}

void Texture::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = ToBytes(color);
  // Many writes between two draws cost a single upload, since PrepareTexture only compares
  // versions. Ignored writes return earlier and leave the version alone.
  ++version_;
}

RenderTexture::~RenderTexture() {
  if (gpu && releaseGpu) releaseGpu(gpu);
}

std::shared_ptr<Texture> RenderTexture::ReadBack() {
  auto picture = std::make_shared<Texture>(width_, height_, "readback");
  if (!gpu || !Current(gpu->generation)) return picture;  // never drawn: all clear
  GLint previous = 0;
  // The caller may be in the middle of drawing elsewhere, so its framebuffer binding is saved here
  // and put back after the read.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu->framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL reads rows bottom first, as the texture stores them.
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture->MutablePixels().data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return picture;
}

namespace gpu {

// Returns the GL name, uploading first if needed. The early returns bind nothing, while an upload
// leaves the texture bound to the active unit, so callers should bind the returned name
// themselves.
GLuint PrepareTexture(Texture& texture) {
  if (!texture.gpu) {
    texture.gpu = new Texture::GpuState;
    texture.releaseGpu = &ReleaseTexture;
  }
  Texture::GpuState& state = *texture.gpu;
  // A render target's picture has no CPU pixels; going on to the upload would replace what was
  // drawn.
  if (state.external) return state.id;
  const uint64_t generation = Window::ContextGeneration();
  // Resetting the state forgets the old name without deleting it, because it went with its
  // context. The checks below then make a new texture and upload it.
  if (state.generation != generation) state = Texture::GpuState{};
  if (state.id && state.version == texture.Version()) return state.id;
  state.generation = generation;
  if (!state.id) glGenTextures(1, &state.id);
  glBindTexture(GL_TEXTURE_2D, state.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Pixels().data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Filter and wrap are applied during an upload only, so changing those flags on an uploaded
  // texture takes effect after the next version change, such as Apply().
  const GLint filter = texture.filterNearest ? GL_NEAREST : GL_LINEAR;
  // Only level 0 is uploaded, so the minifying filter must be one without mipmaps; GL's default
  // would leave the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  state.version = texture.Version();
  return state.id;
}

void BindTarget(RenderTexture& target) {
  const uint64_t generation = Window::ContextGeneration();
  if (target.gpu && target.gpu->generation != generation) {
    delete target.gpu;  // its GL objects went with the old context
    target.gpu = nullptr;
  }
  if (!target.gpu) {
    auto* state = new RenderTexture::GpuState;
    target.gpu = state;
    target.releaseGpu = &ReleaseTarget;
    state->generation = generation;
    // Built as GPU-only, so a large target costs no second copy in main memory.
    state->color = std::make_shared<Texture>(target.Width(), target.Height(), "render target", Texture::GpuOnly{});
    state->color->gpu = new Texture::GpuState;
    state->color->releaseGpu = [](Texture::GpuState* s) { delete s; };  // the target deletes the GL texture
    // Makes PrepareTexture hand out this name as it is, so materials can sample the target like
    // any other texture.
    state->color->gpu->external = true;
    state->color->gpu->generation = generation;
    glGenTextures(1, &state->color->gpu->id);
    glBindTexture(GL_TEXTURE_2D, state->color->gpu->id);
    // A null pointer allocates storage without filling it; the contents are undefined until
    // something clears or draws.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.Width(), target.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &state->depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, state->depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.Width(), target.Height());
    glGenFramebuffers(1, &state->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, state->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, state->color->gpu->id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, state->depthStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      Log::Error("Render target {}x{} is incomplete", target.Width(), target.Height());
    // After a context change this is a new Texture object, so anyone holding the earlier pointer
    // has to fetch it again.
    target.colorTexture = state->color;
  }
  // Runs on every call, built or reused. The viewport is left as it was, for the caller to set.
  glBindFramebuffer(GL_FRAMEBUFFER, target.gpu->framebuffer);
}

}  // namespace gpu
}  // namespace ember
