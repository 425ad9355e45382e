#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/animation/dynamic_mesh.h"
#include "engine/render/color.h"

namespace ember {

struct RibbonPoint {
  glm::vec3 position{0};
  float width = 0.1f;  // metres across
  Color color{1};
};

/// Appends a flat strip through the points, turned about its own line to face
/// the viewer (trails, lines, bullet streaks); `closed` joins the last point
/// to the first.
void AppendRibbon(MeshData& out, const std::vector<RibbonPoint>& points, const ViewBasis& view, bool closed = false);

}  // namespace ember
