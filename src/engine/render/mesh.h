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
  /// Moves the corners from `first` on by `transform` (normals follow).
  void Transform(const glm::mat4& transform, size_t first = 0);
  /// Gives every triangle its own corners and its face normal.
  void MakeFlat();
};

/// A copy of a shared mesh, placed in another mesh's space. `data` must
/// outlive every mesh that holds the piece (models kept for the program's life).
struct MeshPiece {
  const MeshData* data = nullptr;
  glm::mat4 transform{1};
};

/// A mesh resource: the triangles, and their GPU copy made by the renderer on
/// first draw. Dynamic meshes (particles, trails) change every frame.
class Mesh {
 public:
  explicit Mesh(MeshData data, std::string name = {}, bool dynamic = false);
  /// A static mesh made of placed copies of shared ones (a chunk of woods):
  /// it keeps the placements rather than every corner, and the static batches
  /// put the corners together as they merge it. Whatever asks for `Data()`
  /// has them put together then, and kept.
  Mesh(std::vector<MeshPiece> pieces, std::string name);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const std::string& Name() const { return name_; }
  const MeshData& Data() const;
  /// The placed copies this mesh is made of; empty for one that holds its own corners.
  const std::vector<MeshPiece>& Pieces() const { return pieces_; }
  size_t VertexCount() const;
  size_t IndexCount() const;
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
  mutable MeshData data_;  // for a mesh of pieces, put together when first asked for
  std::vector<MeshPiece> pieces_;
  std::string name_;
  Bounds bounds_;
  bool dynamic_;
  uint64_t version_ = 1;
};

}  // namespace ember
