/*
 * Builds boxes, cones and grids as triangle lists. Each builder works out corner positions and
 * passes them, with a rough outward direction, to one helper that settles the winding and appends
 * three fresh vertices. No corner is shared between triangles, so each face can carry its own
 * normal when MakeFlat runs at the end.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>

namespace ember::shapes {
namespace {

/// Adds a triangle, turned if needed so that it faces `outward`.
void Triangle(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, const glm::vec3& outward, glm::u8vec4 color) {
  // Swapping two corners reverses the cross product, so callers may list corners in either order
  // but must get the side of `outward` right; its length does not matter here.
  if (glm::dot(glm::cross(b - a, c - a), outward) < 0) std::swap(b, c);
  const uint32_t base = static_cast<uint32_t>(m.vertices.size());
  for (const glm::vec3& p : {a, b, c}) m.vertices.push_back({p, outward, color, glm::vec2(p.x, p.z)});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

}  // namespace

MeshData Box(const glm::vec3& size, const Color& color) {
  MeshData m;
  const glm::vec3 h = size * 0.5f;
  const glm::u8vec4 c = ToBytes(color);
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      glm::vec3 n(0);
      n[axis] = sign;
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      glm::vec3 corners[4];
      for (int i = 0; i < 4; ++i) {
        glm::vec3 p(0);
        p[axis] = sign * h[axis];
        // Corners 0 to 3 go round the face as (-,-), (+,-), (+,+), (-,+) in u and v, so both
        // triangles share the 0-2 diagonal.
        p[u] = (i == 1 || i == 2 ? 1.0f : -1.0f) * h[u];
        p[v] = (i >= 2 ? 1.0f : -1.0f) * h[v];
        corners[i] = p;
      }
      Triangle(m, corners[0], corners[1], corners[2], n, c);
      Triangle(m, corners[0], corners[2], corners[3], n, c);
    }
  m.MakeFlat();
  return m;
}

MeshData Cone(float radius, float height, int sides, const Color& color) {
  MeshData m;
  const glm::u8vec4 c = ToBytes(color);
  const glm::vec3 apex(0, height, 0);
  for (int i = 0; i < sides; ++i) {
    const float a0 = 6.2831853f * i / sides, a1 = 6.2831853f * (i + 1) / sides;
    const glm::vec3 p0(radius * std::cos(a0), 0, radius * std::sin(a0));
    const glm::vec3 p1(radius * std::cos(a1), 0, radius * std::sin(a1));
    const glm::vec3 out = (p0 + p1) * 0.5f;
    // The side leans upward by radius over height: radius 1 and height 2 give y = 0.5 against
    // about 1 outward. The floor on height avoids dividing by zero.
    Triangle(m, p0, p1, apex, glm::vec3(out.x, radius * radius / std::max(height, 1e-3f), out.z), c);
    Triangle(m, glm::vec3(0), p1, p0, {0, -1, 0}, c);
  }
  m.MakeFlat();
  return m;
}

MeshData Grid(float size, int cells, const Color& color, const std::function<float(float, float)>& height) {
  MeshData m;
  const glm::u8vec4 c = ToBytes(color);
  const float step = size / static_cast<float>(cells);
  auto at = [&](int i, int j) {
    const float x = -size * 0.5f + i * step, z = -size * 0.5f + j * step;
    return glm::vec3(x, height ? height(x, z) : 0.0f, z);
  };
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) {
      const glm::vec3 a = at(i, j), b = at(i + 1, j), d = at(i, j + 1), e = at(i + 1, j + 1);
      // Both triangles use the b-d diagonal, so relief leaves no gap inside a cell.
      Triangle(m, a, d, b, {0, 1, 0}, c);
      Triangle(m, b, d, e, {0, 1, 0}, c);
    }
  m.MakeFlat();
  return m;
}

}  // namespace ember::shapes
