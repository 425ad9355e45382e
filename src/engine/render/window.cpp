#include "engine/render/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace ember {
namespace {

uint64_t contextGeneration = 0;
int liveContexts = 0;

/// The fence behind the last frame swapped, and the context it belongs to.
struct LastFrame {
  void* context = nullptr;
  GLsync done = nullptr;
};
LastFrame lastFrame;

SDL_Window* AsWindow(void* w) { return static_cast<SDL_Window*>(w); }

/// Keeps video and the GL driver loaded for the rest of the process: reloading
/// the driver for every window is slow, and unloading it hides what it holds
/// from the leak checker's stacks.
void KeepVideo() {
  static bool kept = false;
  if (kept) return;
#ifdef __SANITIZE_ADDRESS__
  // The driver's shader cache writes from a thread of its own that is still busy
  // as the process ends, and trips the leak checker there; checked builds do without.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw WindowError(fmt::format("No display to open a window on: {}", SDL_GetError()));
  if (SDL_GL_LoadLibrary(nullptr) != 0) {
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError(fmt::format("No OpenGL ES driver for this display: {}", why));
  }
  kept = true;
}

}  // namespace

Window::Window(const WindowOptions& options) {
  KeepVideo();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw WindowError(fmt::format("No display to open a window on: {}", SDL_GetError()));
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the outline highlight masks with stencil
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                             options.size.y, flags);
  if (!window_) {
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError(fmt::format("Could not open a window: {}", why));
  }
  context_ = SDL_GL_CreateContext(AsWindow(window_));
  if (!context_) {
    const std::string why = SDL_GetError();
    Release();
    throw WindowError(fmt::format("Could not make an OpenGL ES 3.0 context: {}", why));
  }
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
    const std::string got = version ? version : "nothing";
    Release();
    throw WindowError(fmt::format("The driver offers {} where OpenGL ES 3.0 is needed", got));
  }
  ++contextGeneration;
  ++liveContexts;
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  Resized();
}

Window::~Window() { Release(); }

Window::Window(Window&& other) noexcept
    : window_(std::exchange(other.window_, nullptr)),
      context_(std::exchange(other.context_, nullptr)),
      drawable_(other.drawable_) {}

Window& Window::operator=(Window&& other) noexcept {
  if (this != &other) {
    Release();
    window_ = std::exchange(other.window_, nullptr);
    context_ = std::exchange(other.context_, nullptr);
    drawable_ = other.drawable_;
  }
  return *this;
}

void Window::Release() {
  if (context_) {
    if (lastFrame.context == context_) lastFrame = {};  // the context takes its fence with it
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    --liveContexts;
    ++contextGeneration;  // whatever the old context held is gone
  }
  if (window_) {
    SDL_DestroyWindow(AsWindow(window_));
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

glm::ivec2 Window::Size() const {
  glm::ivec2 s{0};
  if (window_) SDL_GetWindowSize(AsWindow(window_), &s.x, &s.y);
  return s;
}

void Window::SetSize(glm::ivec2 size) {
  SDL_SetWindowSize(AsWindow(window_), size.x, size.y);
  Resized();
}

bool Window::Fullscreen() const {
  return window_ && (SDL_GetWindowFlags(AsWindow(window_)) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(AsWindow(window_), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  Resized();
}

uint32_t Window::Id() const { return window_ ? SDL_GetWindowID(AsWindow(window_)) : 0; }

void Window::Resized() {
  if (!window_) return;
  SDL_GL_GetDrawableSize(AsWindow(window_), &drawable_.x, &drawable_.y);
  if (drawable_.x <= 0 || drawable_.y <= 0) SDL_GetWindowSize(AsWindow(window_), &drawable_.x, &drawable_.y);
}

void Window::Swap() {
  if (!window_) return;
  SDL_GL_SwapWindow(AsWindow(window_));
  if (!context_ || SDL_GL_GetCurrentContext() != context_) return;
  // Let the driver fall at most one frame behind. A software driver drawing into
  // an off-screen surface does not hold the game at the swap, so it would queue
  // frames far faster than it draws them on a busy machine: input answered
  // seconds late, and a quit kept waiting while the context drew them all out.
  // The fence left at the last swap opened this frame: once it is passed, the
  // frame before is drawn. The flush sends this frame's last draws on their way,
  // and the new fence goes in at the head of the next frame, not in a pass of its own.
  if (lastFrame.context == context_ && lastFrame.done) {
    constexpr GLuint64 kPatienceNs = 2'000'000'000;
    glClientWaitSync(lastFrame.done, GL_SYNC_FLUSH_COMMANDS_BIT, kPatienceNs);
    glDeleteSync(lastFrame.done);
  }
  lastFrame = {context_, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)};
}

uint64_t Window::ContextGeneration() { return contextGeneration; }
void Window::CountContextChange() { ++contextGeneration; }
bool Window::ContextAlive() { return liveContexts > 0; }

}  // namespace ember
