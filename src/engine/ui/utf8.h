#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// Code points of UTF-8 text; a broken byte reads as U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, uint32_t codepoint);
size_t CountCodepoints(std::string_view text);
/// Drops the last code point (what backspace does).
void PopCodepoint(std::string& text);
/// The first `count` code points.
std::string TruncateCodepoints(std::string_view text, size_t count);

}  // namespace ember
