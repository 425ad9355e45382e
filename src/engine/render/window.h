#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ember {

/// Raised when no window or no ES 3.0 context can be made (no display, old driver).
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title = "Emberwood";
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  bool hidden = false;  // for tests and off-screen pictures
  bool vsync = true;
  bool resizable = true;
};

/// An SDL window with its OpenGL ES 3.0 context, current on the creating thread.
/// Move-only owner; the context dies with it. It never pumps events: whoever owns
/// the event loop forwards size changes through Resized().
class Window {
 public:
  /// Throws WindowError naming what failed.
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(Window&& other) noexcept;
  Window& operator=(Window&& other) noexcept;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Window size in screen units.
  glm::ivec2 Size() const;
  /// Pixels of the default framebuffer (differs from Size() on high-density screens).
  glm::ivec2 DrawableSize() const { return drawable_; }
  void SetSize(glm::ivec2 size);
  bool Fullscreen() const;
  void SetFullscreen(bool fullscreen);
  /// SDL's id of the window, to match window events.
  uint32_t Id() const;
  /// Call on SDL_WINDOWEVENT_SIZE_CHANGED; re-reads the drawable size.
  void Resized();
  void Swap();
  /// Counts the GL contexts made so far; GPU copies from another context are stale.
  static uint64_t ContextGeneration();
  /// For a context made or deleted outside a Window (a hidden one for pictures),
  /// so that it counts as well.
  static void CountContextChange();
  /// True while some Window's context is alive.
  static bool ContextAlive();

 private:
  void Release();
  void* window_ = nullptr;   // SDL_Window
  void* context_ = nullptr;  // SDL_GLContext
  glm::ivec2 drawable_{0};
};

}  // namespace ember
