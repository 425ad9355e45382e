#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/color.h"

namespace ember {

/// One corner of a triangle. Low-poly scenes use flat normals and vertex
/// colours; uv is for the few textured things (sky, clouds, screens).
struct Vertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::u8vec4 color{255};
  glm::vec2 uv{0};
};

/// Triangles on the CPU. Front faces wind clockwise seen from outside, as
/// usual in a left-handed world.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  Bounds ComputeBounds() const;
  size_t TriangleCount() const { return indices.size() / 3; }
  /// Appends another mesh moved by `transform` (normals follow).
  void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1));
  /// Gives every triangle its own corners and its face normal.
  void MakeFlat();
};

/// A mesh resource: the triangles, and their GPU copy made by the renderer on
/// first draw. Dynamic meshes (particles, trails) change every frame.
class Mesh {
 public:
  explicit Mesh(MeshData data, std::string name = {}, bool dynamic = false);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const std::string& Name() const { return name_; }
  const MeshData& Data() const { return data_; }
  const Bounds& LocalBounds() const { return bounds_; }
  bool Dynamic() const { return dynamic_; }
  /// Replaces the triangles; the GPU copy follows before the next draw.
  void SetData(MeshData data);
  /// Replaces the triangles and hands the old ones back, so that a mesh
  /// refilled every frame (particles, trails) reuses its storage.
  void SwapData(MeshData& data);
  uint64_t Version() const { return version_; }

  /// The renderer's per-mesh state; opaque to everyone else.
  struct GpuState;
  GpuState* gpu = nullptr;
  void (*releaseGpu)(GpuState*) = nullptr;

 private:
  MeshData data_;
  std::string name_;
  Bounds bounds_;
  bool dynamic_;
  uint64_t version_ = 1;
};

}  // namespace ember
