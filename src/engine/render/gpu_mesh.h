#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

namespace ember {

/// The GPU copy of some triangles. Made and used only by the renderer, in the
/// context of one window; a copy from an older context is dropped, not deleted.
struct Mesh::GpuState {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLuint outlineVao = 0, outlineVbo = 0;  // smoothed normals for the outline hull
  GLsizei count = 0;                      // indices
  uint64_t version = 0;                   // of the mesh data uploaded
  uint64_t generation = 0;                // of the context it lives in
  size_t vertexCapacity = 0, indexCapacity = 0;
};

namespace gpu {

/// Attribute slots shared by every program.
enum Attribute : GLuint { kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kHeight = 4, kSmoothNormal = 5 };

/// Uploads `data`; `heights` (one per vertex) gives the foliage sway height, the
/// model-space y when empty. Reuses the buffers when they are big enough.
void Upload(Mesh::GpuState& state, const MeshData& data, const std::vector<float>& heights, bool dynamic);
/// Adds the outline hull's normals: each corner's normals averaged over every
/// corner at the same place, so the hull has no cracks along flat edges.
void UploadOutline(Mesh::GpuState& state, const MeshData& data);
void Release(Mesh::GpuState* state);
/// The mesh's current GPU copy, uploading on first use or version change; null when empty.
Mesh::GpuState* Prepare(Mesh& mesh);
Mesh::GpuState* PrepareOutline(Mesh& mesh);

}  // namespace gpu
}  // namespace ember
