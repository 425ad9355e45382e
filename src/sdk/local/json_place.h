#pragma once
#include <cstddef>
#include <string_view>
#include <utility>

namespace ember::sdk {

/// Line and column (from 1) of the byte where a JSON parse of `text` stopped;
/// `parserByte` is the parser's offset, one past that byte (counted from 1).
inline std::pair<int, int> ParseErrorPlace(std::string_view text, std::size_t parserByte) {
  const std::size_t offset = parserByte > 0 ? parserByte - 1 : 0;
  int line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

}  // namespace ember::sdk
