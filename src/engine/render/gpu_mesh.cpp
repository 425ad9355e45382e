/*
 * Turns mesh data into GL buffers and keeps them current. Prepare is the way in for drawing: it
 * creates the state on first use and calls Upload when the mesh's version or the GL context has
 * changed. PrepareOutline does the same, then adds a second vertex array with smoothed normals for
 * outline hulls. Both arrays share one vertex and one index buffer, so the two must stay in step.
 * Release frees the state with its GL objects.
 */
#include "engine/render/gpu_mesh.h"

#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <unordered_map>

#include "engine/render/window.h"

namespace ember::gpu {
namespace {

struct GpuVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::u8vec4 color;
  glm::vec2 uv;
  float height;
};

// Records the layout in the bound vertex array, reading from whichever buffer is bound to
// GL_ARRAY_BUFFER, so both must be bound first. Colour bytes are normalised: 255 reaches the
// shader as 1.0.
void SetAttributes() {
  constexpr GLsizei stride = sizeof(GpuVertex);
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(GpuVertex, position)));
  glEnableVertexAttribArray(kNormal);
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(GpuVertex, color)));
  glEnableVertexAttribArray(kUv);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
  glEnableVertexAttribArray(kHeight);
  glVertexAttribPointer(kHeight, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, height)));
}

struct PositionHash {
  size_t operator()(const glm::ivec3& p) const {
    return static_cast<size_t>(p.x) * 73856093u ^ static_cast<size_t>(p.y) * 19349663u ^
           static_cast<size_t>(p.z) * 83492791u;
  }
};

}  // namespace

void Upload(Mesh::GpuState& state, const MeshData& data, const std::vector<float>& heights, bool dynamic) {
  const uint64_t generation = Window::ContextGeneration();
  if (state.generation != generation) state = Mesh::GpuState{};  // the old context took its objects along
  state.generation = generation;
  std::vector<GpuVertex> vertices(data.vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = data.vertices[i];
    // Vertices without a given height use their own y; Prepare passes no heights, so its meshes do
    // so throughout.
    vertices[i] = {v.position, v.normal, v.color, v.uv, i < heights.size() ? heights[i] : v.position.y};
  }
  if (!state.vao) {
    glGenVertexArrays(1, &state.vao);
    glGenBuffers(1, &state.vbo);
    glGenBuffers(1, &state.ibo);
    glBindVertexArray(state.vao);
    glBindBuffer(GL_ARRAY_BUFFER, state.vbo);
    SetAttributes();
    // The index buffer binding is part of the vertex array's state, so the branch below gets it
    // back by binding the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state.ibo);
  } else {
    glBindVertexArray(state.vao);
    glBindBuffer(GL_ARRAY_BUFFER, state.vbo);
  }
  const GLenum usage = dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  // A dynamic mesh keeps its storage while the data fits: with room for 100 vertices, 80 overwrite
  // the first 80 and 120 allocate anew. Leftover data past the end is not drawn, as the count set
  // below limits the indices.
  if (vertices.size() > state.vertexCapacity || !dynamic) {
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(GpuVertex), vertices.data(), usage);
    state.vertexCapacity = vertices.size();
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, 0, vertices.size() * sizeof(GpuVertex), vertices.data());
  }
  if (data.indices.size() > state.indexCapacity || !dynamic) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, data.indices.size() * sizeof(uint32_t), data.indices.data(), usage);
    state.indexCapacity = data.indices.size();
  } else {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, data.indices.size() * sizeof(uint32_t), data.indices.data());
  }
  glBindVertexArray(0);
  state.count = static_cast<GLsizei>(data.indices.size());
  // The smoothed normals come from the vertices, so an outline built earlier is rebuilt with them.
  if (state.outlineVao) UploadOutline(state, data);
}

void UploadOutline(Mesh::GpuState& state, const MeshData& data) {
  // Corners closer than a millimetre count as one place.
  std::unordered_map<glm::ivec3, glm::vec3, PositionHash> sums;
  // Rounds to whole thousandths: 1.2341 and 1.2344 both give 1234 and share one sum. Hulls grown
  // along shared normals stay closed at hard edges, where vertices at one place have different
  // normals.
  auto key = [](const glm::vec3& p) { return glm::ivec3(glm::round(p * 1000.0f)); };
  for (const Vertex& v : data.vertices) sums[key(v.position)] += v.normal;
  std::vector<glm::vec3> normals(data.vertices.size());
  for (size_t i = 0; i < normals.size(); ++i) {
    const glm::vec3 sum = sums[key(data.vertices[i].position)];
    // Opposite normals, as on the two sides of a thin sheet, can cancel to nothing; normalising
    // that would give NaN, so the vertex keeps its own.
    normals[i] = glm::length(sum) > 1e-6f ? glm::normalize(sum) : data.vertices[i].normal;
  }
  if (!state.outlineVao) {
    glGenVertexArrays(1, &state.outlineVao);
    glGenBuffers(1, &state.outlineVbo);
  }
  glBindVertexArray(state.outlineVao);
  glBindBuffer(GL_ARRAY_BUFFER, state.vbo);
  SetAttributes();
  glBindBuffer(GL_ARRAY_BUFFER, state.outlineVbo);
  glBufferData(GL_ARRAY_BUFFER, normals.size() * sizeof(glm::vec3), normals.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(kSmoothNormal);
  glVertexAttribPointer(kSmoothNormal, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state.ibo);
  glBindVertexArray(0);
}

void Release(Mesh::GpuState* state) {
  if (!state) return;
  // Names from an earlier context may now belong to other objects, so they are deleted only in the
  // context that made them; the struct itself is freed either way.
  if (state->generation == Window::ContextGeneration() && Window::ContextAlive()) {
    const GLuint arrays[] = {state->vao, state->outlineVao};
    const GLuint buffers[] = {state->vbo, state->ibo, state->outlineVbo};
    glDeleteVertexArrays(2, arrays);
    glDeleteBuffers(3, buffers);
  }
  delete state;
}

Mesh::GpuState* Prepare(Mesh& mesh) {
  // An empty mesh gives null, which callers take as nothing to draw.
  if (mesh.Data().indices.empty()) return nullptr;
  if (!mesh.gpu) {
    mesh.gpu = new Mesh::GpuState;
    mesh.releaseGpu = &Release;
  }
  Mesh::GpuState& state = *mesh.gpu;
  if (state.version != mesh.Version() || state.generation != Window::ContextGeneration()) {
    Upload(state, mesh.Data(), {}, mesh.Dynamic());
    state.version = mesh.Version();
  }
  return &state;
}

Mesh::GpuState* PrepareOutline(Mesh& mesh) {
  Mesh::GpuState* state = Prepare(mesh);
  // After a context change Upload has reset the state, so the outline array is 0 again and is
  // rebuilt here.
  if (state && !state->outlineVao) UploadOutline(*state, mesh.Data());
  return state;
}

}  // namespace ember::gpu
