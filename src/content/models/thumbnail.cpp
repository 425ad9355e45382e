/*
 * Draws a mesh into a square texture on the CPU, with no graphics device calls of its own.
 * Vertices are turned into view space and measured, then scaled to fit a grid finer than the
 * picture. Each triangle is lit, filled and tested against a depth grid, and the samples are
 * finally averaged into pixels with alpha. Depth and colour share one index, y * side + x, and
 * must be written together.
 */
#include "content/models/thumbnail.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>
#include <vector>

namespace ember::models {
namespace {

constexpr int kSamples = 2;  // per side of a pixel, averaged for smooth edges

struct Corner {
  glm::vec3 at;  // x, y on the picture; z towards the eye
  glm::vec3 color;
};

}  // namespace

std::shared_ptr<Texture> Thumbnail(const MeshData& mesh, int size, const std::string& name) {
  auto picture = std::make_shared<Texture>(size, size, name);
  // Without a triangle there is nothing to measure or draw, so the new texture is returned as
  // constructed.
  if (mesh.indices.size() < 3) return picture;

  // Turned a little about y and tipped towards the eye, as a thing on a table is seen.
  const glm::mat4 view = glm::rotate(glm::mat4(1), glm::radians(55.0f), glm::vec3(1, 0, 0)) *
                         glm::rotate(glm::mat4(1), glm::radians(-30.0f), glm::vec3(0, 1, 0));
  std::vector<glm::vec3> at(mesh.vertices.size());
  glm::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (size_t i = 0; i < at.size(); ++i) {
    at[i] = glm::vec3(view * glm::vec4(mesh.vertices[i].position, 1));
    low = glm::min(low, at[i]);
    high = glm::max(high, at[i]);
  }
  const int side = size * kSamples;
  const float extent = std::max({high.x - low.x, high.y - low.y, 1e-4f});
  // The longer side takes 84% of the grid, leaving 8% at either end. At size 64 the grid is 128
  // wide, so an extent of 2 gives a scale of 53.76 and spans about 107.5 samples.
  const float scale = side * 0.84f / extent;
  const glm::vec2 middle = (glm::vec2(low) + glm::vec2(high)) * 0.5f;
  auto place = [&](const glm::vec3& p) {
    return glm::vec3((p.x - middle.x) * scale + side * 0.5f, (p.y - middle.y) * scale + side * 0.5f, p.z);
  };

  // Fixed in view space, as are the normals it meets, so the light stays put relative to the
  // picture rather than the model.
  const glm::vec3 light = glm::normalize(glm::vec3(-0.5f, 0.7f, 0.6f));
  std::vector<float> depth(static_cast<size_t>(side) * side, -std::numeric_limits<float>::max());
  std::vector<glm::vec4> shade(depth.size(), glm::vec4(0));
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
    const glm::vec3 a = place(at[ia]), b = place(at[ib]), c = place(at[ic]);
    glm::vec3 normal = glm::cross(at[ib] - at[ia], at[ic] - at[ia]);
    // A triangle without area has no normal, and normalising it would divide by zero.
    if (glm::dot(normal, normal) < 1e-12f) continue;
    normal = glm::normalize(normal);
    if (normal.z < 0) normal = -normal;  // both sides face the eye; depth keeps the near one
    const float lit = 0.5f + 0.5f * std::max(0.0f, glm::dot(normal, light));
    const glm::vec3 color = glm::vec3(mesh.vertices[ia].color) / 255.0f * lit;
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Seen edge-on, a triangle covers no samples, and its area is a divisor below.
    if (std::abs(area) < 1e-6f) continue;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        // Each weight is the share of the area opposite its corner, and together they sum to 1.
        // Dividing by the signed area makes them positive inside for either winding, so triangles
        // may arrive in both orders.
        const float wa = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
        const float wb = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
        const float wc = 1 - wa - wb;
        if (wa < 0 || wb < 0 || wc < 0) continue;
        const float z = wa * a.z + wb * b.z + wc * c.z;
        const size_t i = static_cast<size_t>(y) * side + x;
        // Larger z is nearer the eye; on a tie the triangle drawn first stays.
        if (z <= depth[i]) continue;
        depth[i] = z;
        shade[i] = glm::vec4(color, 1);
      }
  }

  std::vector<glm::u8vec4>& pixels = picture->MutablePixels();
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      glm::vec4 sum(0);
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          sum += shade[static_cast<size_t>(y * kSamples + sy) * side + (x * kSamples + sx)];
      // Alpha counts covered samples, while colour is averaged over those alone, so edges don't
      // darken towards the empty ground. One sample of 0.8 among four keeps colour 0.8 with alpha
      // 0.25, stored as 63.
      const float cover = sum.a / (kSamples * kSamples);
      const glm::vec3 rgb = cover > 0 ? glm::vec3(sum) / sum.a : glm::vec3(0);
      pixels[static_cast<size_t>(y) * size + x] = glm::u8vec4(glm::clamp(rgb, 0.0f, 1.0f) * 255.0f, cover * 255.0f);
    }
  return picture;
}

}  // namespace ember::models
