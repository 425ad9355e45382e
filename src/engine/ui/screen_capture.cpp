#include "engine/ui/screen_capture.h"

#include <cstdlib>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/render/window.h"

namespace ember {

std::vector<glm::u8vec4> ReadScreen(glm::ivec2 size) {
  std::vector<glm::u8vec4> rows(static_cast<size_t>(size.x) * size.y);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL reads bottom-up; pictures go top-down.
  for (int y = 0; y < size.y / 2; ++y)
    std::swap_ranges(rows.begin() + static_cast<ptrdiff_t>(y) * size.x,
                     rows.begin() + static_cast<ptrdiff_t>(y + 1) * size.x,
                     rows.begin() + static_cast<ptrdiff_t>(size.y - 1 - y) * size.x);
  return rows;
}

bool WriteScreenPng(const std::string& path, glm::ivec2 size, const std::vector<glm::u8vec4>& pixels) {
  return stbi_write_png(path.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4) != 0;
}

std::unique_ptr<HiddenGlContext> HiddenGlContext::Open(glm::ivec2 size, std::string& error) {
#ifdef __SANITIZE_ADDRESS__
  // As for the game's window: the driver's shader-cache thread trips the leak checker at exit.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Held once for the process, so closing the window does not unload the driver.
  static const bool driverHeld = SDL_GL_LoadLibrary(nullptr) == 0;
  (void)driverHeld;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("interface", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_GL_MakeCurrent(window, context);
  Window::CountContextChange();
  std::unique_ptr<HiddenGlContext> out(new HiddenGlContext());
  out->window_ = window;
  out->context_ = context;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  out->size_ = {w, h};
  return out;
}

HiddenGlContext::~HiddenGlContext() {
  SDL_GL_MakeCurrent(nullptr, nullptr);
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  Window::CountContextChange();  // whatever it held is gone
  SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  // Video stays initialised: unloading the GL driver at every picture costs
  // time, and leaves the driver's own allocations unnamed for leak checkers.
}

void HiddenGlContext::ClearScreen(glm::vec4 c) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size_.x, size_.y);
  glClearColor(c.r, c.g, c.b, c.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace ember
