#pragma once
#include <string>

#include "engine/render/texture.h"

namespace ember {

/// Writes a texture to a PNG file, top row first. False when the file cannot be written.
bool WritePng(const Texture& texture, const std::string& path);

}  // namespace ember
