#pragma once
#include <cstdint>
#include <string_view>

namespace ember {

/// The keys the game reads. Both shift keys count as Shift, both controls as
/// Ctrl. Mouse buttons count as keys, so a HUD button can answer a click
/// while the mouse looks around.
enum class Key : uint8_t {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Up,
  Down,
  Left,
  Right,
  Space,
  Shift,
  Ctrl,
  Alt,
  Escape,
  Enter,
  Tab,
  Backspace,
  Delete,
  Home,
  End,
  MouseLeft,  // while the pointer is captured for looking (else it is a finger)
  MouseRight,
  Count
};

/// The short label printed on a key cap: "E", "7", "Esc", "Space", "Up".
std::string_view KeyName(Key key);

}  // namespace ember
