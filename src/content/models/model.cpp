/*
 * Gathers placed parts into one mesh and supplies the passes that bend, paint and measure it. A
 * part is deformed and shaded while its faces still share corners; Add then transforms and appends
 * it, and Finish flattens the whole and hands it over. PaintFacing and VaryFaces write colour
 * through a face's three corners, so they rely on the flattened mesh, where no other face uses
 * those corners.
 */
#include "content/models/model.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <stdexcept>

#include "engine/core/noise.h"
#include "engine/core/transform.h"

namespace ember::models {

glm::mat4 Pose(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
  return glm::translate(glm::mat4(1), position) * glm::mat4_cast(EulerToQuat(eulerDegrees)) *
         glm::scale(glm::mat4(1), scale);
}

Model& Model::Add(const MeshData& part, const glm::mat4& pose) {
  // A negative determinant reverses the winding, and zero, as from a scale of 0 on one axis,
  // flattens the part; both throw before mesh_ changes. Two negative axes, as in (-1, 1, -1),
  // cancel out and pass.
  if (glm::determinant(glm::mat3(pose)) <= 0) throw std::invalid_argument("a model part may not be mirrored");
  mesh_.Append(part, pose);
  return *this;
}

MeshData Model::Finish(float faceVariation, int seed) {
  MeshData out = std::move(mesh_);
  // Leaves the builder empty, so the same Model can start another build.
  mesh_ = {};
  out.MakeFlat();
  if (faceVariation > 0) VaryFaces(out, faceVariation, seed);
  return out;
}

void Jitter(MeshData& mesh, float amount, float frequency, int seed) {
  for (Vertex& v : mesh.vertices) {
    const glm::vec3 p = v.position * frequency;
    // The shifted sample points give each axis its own noise; one shared value would push corners
    // along a single diagonal.
    v.position += amount * glm::vec3(Noise3(p, seed), Noise3(p + 17.3f, seed), Noise3(p - 31.7f, seed));
  }
}

void Bulge(MeshData& mesh, float amount, float frequency, int seed) {
  for (Vertex& v : mesh.vertices) {
    glm::vec3 radial(v.position.x, 0, v.position.z);
    const float len = glm::length(radial);
    // A corner on the y axis has no outward direction, and dividing by its length would fail, so
    // it stays put.
    if (len < 1e-4f) continue;
    v.position += radial / len * (amount * Noise3(v.position * frequency, seed));
  }
}

void PaintBelow(MeshData& mesh, float y, const Color& color) {
  for (Vertex& v : mesh.vertices)
    if (v.position.y < y) v.color = ToBytes(color);
}

void ShadeByHeight(MeshData& mesh, const Color& bottom, const Color& top) {
  const Bounds b = mesh.ComputeBounds();
  // The floor keeps a flat mesh from dividing by zero; it simply gets the bottom colour.
  const float span = glm::max(b.max.y - b.min.y, 1e-4f);
  for (Vertex& v : mesh.vertices) v.color = ToBytes(glm::mix(bottom, top, (v.position.y - b.min.y) / span));
}

void PaintFacing(MeshData& mesh, const glm::vec3& direction, float minDot, const Color& color) {
  const glm::vec3 d = glm::normalize(direction);
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    if (glm::dot(mesh.vertices[mesh.indices[i]].normal, d) >= minDot)
      for (int k = 0; k < 3; ++k) mesh.vertices[mesh.indices[i + k]].color = ToBytes(color);
}

void VaryFaces(MeshData& mesh, float variation, int seed) {
  uint32_t state = 0x9e3779b9u ^ static_cast<uint32_t>(seed) * 2654435761u;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits over 2^23 run from 0 to just under 2, less 1. With variation 0.05, a channel
    // of 200 ends between 190 and 210.
    const float f = 1.0f + variation * ((state >> 8) / 8388608.0f - 1.0f);
    for (int k = 0; k < 3; ++k) {
      glm::u8vec4& c = mesh.vertices[mesh.indices[i + k]].color;
      c = glm::u8vec4(glm::clamp(glm::vec3(c) * f, 0.0f, 255.0f), c.a);
    }
  }
}

// Sums the signed tetrahedra between the origin and each triangle. A unit cube centred on the
// origin gives 1/6 per side, 1 in all.
float SignedVolume(const MeshData& mesh) {
  double volume = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::dvec3 a(mesh.vertices[mesh.indices[i]].position), b(mesh.vertices[mesh.indices[i + 1]].position),
        c(mesh.vertices[mesh.indices[i + 2]].position);
    volume += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(volume);
}

}  // namespace ember::models
