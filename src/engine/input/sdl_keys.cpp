/*
 * Translates between SDL scancodes and the game's keys, with the forward mapping as the only
 * source for both directions. Letters and the digits 1 to 9 are computed as offsets, which relies
 * on both enums listing them in the same order; the rest go through a switch.
 */
#include "engine/input/sdl_keys.h"

namespace ember {

Key KeyFromScancode(SDL_Scancode code) {
  // SDL_SCANCODE_C lies two past SDL_SCANCODE_A, so it gives Key::A + 2, which is Key::C.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  // SDL orders the digit row 1..9 then 0.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
  switch (code) {
    case SDL_SCANCODE_0:
      return Key::Num0;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return Key::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
      return Key::Ctrl;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
      return Key::Alt;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;  // a phone's back button pauses too
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_DELETE:
      return Key::Delete;
    case SDL_SCANCODE_HOME:
      return Key::Home;
    case SDL_SCANCODE_END:
      return Key::End;
    default:
      return Key::None;
  }
}

// Searches the forward mapping upwards, so the lowest code wins: Shift gives the left shift key,
// though both map to it. Mouse buttons match no code and give the unknown one.
SDL_Scancode ScancodeFromKey(Key key) {
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code)
    if (KeyFromScancode(static_cast<SDL_Scancode>(code)) == key) return static_cast<SDL_Scancode>(code);
  return SDL_SCANCODE_UNKNOWN;
}

}  // namespace ember
