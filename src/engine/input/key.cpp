/*
 * Finds a key's short label by using its enum value as an index, so the table must keep the order
 * of Key.
 */
#include "engine/input/key.h"

#include <array>

namespace ember {

std::string_view KeyName(Key key) {
  static constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
      "",      "A",    "B",   "C",   "D",     "E",   "F",    "G",   "H",    "I",   "J",    "K",    "L",     "M",
      "N",     "O",    "P",   "Q",   "R",     "S",   "T",    "U",   "V",    "W",   "X",    "Y",    "Z",     "0",
      "1",     "2",    "3",   "4",   "5",     "6",   "7",    "8",   "9",    "Up",  "Down", "Left", "Right", "Space",
      "Shift", "Ctrl", "Alt", "Esc", "Enter", "Tab", "Bksp", "Del", "Home", "End", "LMB",  "RMB"};
  const auto index = static_cast<size_t>(key);
  // Key::Count and values beyond it give an empty label instead of reading past the table.
  return index < kNames.size() ? kNames[index] : "";
}

}  // namespace ember
