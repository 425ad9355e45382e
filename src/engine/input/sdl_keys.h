#pragma once
#include <SDL2/SDL_scancode.h>

#include "engine/input/key.h"

namespace ember {

/// By physical position, so WASD stays WASD on every keyboard layout.
Key KeyFromScancode(SDL_Scancode code);
SDL_Scancode ScancodeFromKey(Key key);

}  // namespace ember
