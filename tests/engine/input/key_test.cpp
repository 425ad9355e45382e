#include "engine/input/key.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

// The names sit in a table parallel to the enum: one slip shifts every name after it.
TEST(Keys, NamesLineUpWithTheEnum) {
  const std::pair<Key, const char*> kCases[] = {
      {Key::A, "A"},
      {Key::Z, "Z"},
      {Key::Num0, "0"},
      {Key::Num9, "9"},
      {Key::Up, "Up"},
      {Key::Right, "Right"},
      {Key::Space, "Space"},
      {Key::Escape, "Esc"},
      {Key::Backspace, "Bksp"},
      {Key::End, "End"},
      {Key::MouseRight, "RMB"},
      {Key::None, ""},
  };
  for (const auto& [key, name] : kCases) EXPECT_EQ(KeyName(key), name) << static_cast<int>(key);
}

}  // namespace
}  // namespace ember
