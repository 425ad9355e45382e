#pragma once
#include <functional>

#include "engine/render/mesh.h"

namespace ember::shapes {

/// A flat-shaded box centred on the origin, wound clockwise seen from outside.
MeshData Box(const glm::vec3& size, const Color& color);
/// A flat-shaded cone standing on the origin, with `sides` faces and a base.
MeshData Cone(float radius, float height, int sides, const Color& color);
/// A flat-shaded square grid on x and z, centred on the origin, facing up;
/// `height` (metres, of x and z) gives it relief when set.
MeshData Grid(float size, int cells, const Color& color, const std::function<float(float, float)>& height = {});

}  // namespace ember::shapes
