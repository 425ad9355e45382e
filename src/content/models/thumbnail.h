#pragma once
#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace ember::models {

/// A picture of a small model for a bag slot or a list: seen from the front
/// and above, lit from the upper left, on a clear ground, filling the square.
std::shared_ptr<Texture> Thumbnail(const MeshData& mesh, int size, const std::string& name);

}  // namespace ember::models
