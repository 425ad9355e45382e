/*
 * Forwards the game's requests to SDL, storing link and sleep choices before checking for video,
 * so a headless run can still read them back.
 */
#include "engine/device/device.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace ember {

namespace {

// The video check comes first, so SDL is not asked for a GL window before its video subsystem is
// up.
bool HaveWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GL_GetCurrentWindow() != nullptr; }

}  // namespace

bool Device::OpenURL(const std::string& url) {
  openedUrls_.push_back(url);
  if (!HaveWindow()) {
    Log::Info("open link (no window): {}", url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("could not open link {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

int Device::SystemMemoryMB() const { return SDL_GetSystemRAM(); }

void Device::SetSleepTimeout(SleepTimeout timeout) {
  sleepTimeout_ = timeout;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;  // headless: there is no screen to keep awake
  if (timeout == SleepTimeout::NeverSleep)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

std::string Device::Platform() const { return SDL_GetPlatform(); }

}  // namespace ember
