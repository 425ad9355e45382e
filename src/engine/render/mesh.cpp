/*
 * Holds triangles on the CPU, either as a mesh's own corners or as placed pieces that Data()
 * merges when first asked. Counts and bounds of a pieced mesh come straight from the pieces, so
 * asking for them does not cause the merge. Replacing the data recomputes the bounds and raises
 * the version, by which the GPU copy is known to be stale.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <utility>

namespace ember {
namespace {

/// Room for `more` further items, doubling as push_back would: an exact
/// reserve on every append would copy the whole mesh each time.
template <class T>
void Grow(std::vector<T>& v, size_t more) {
  // With room for 100 and 90 in use, 20 more need 110 and reserve 200; 300 more need 390 and
  // reserve just that.
  const size_t needed = v.size() + more;
  if (needed > v.capacity()) v.reserve(std::max(needed, 2 * v.capacity()));
}

/// A mesh built by appending holds up to twice its size; one that is refilled
/// every frame keeps its room for the next.
void Trim(MeshData& data, bool dynamic) {
  if (dynamic) return;
  data.vertices.shrink_to_fit();
  data.indices.shrink_to_fit();
}

}  // namespace

Bounds MeshData::ComputeBounds() const {
  Bounds b;
  for (const Vertex& v : vertices) b.Encapsulate(v.position);
  return b;
}

void MeshData::Append(const MeshData& other, const glm::mat4& transform) {
  // Must be read before any corner is added: after 24 corners, the other mesh's triangle 0, 1, 2
  // is stored as 24, 25, 26.
  const uint32_t base = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular to their faces under uneven scaling, so the
  // transform must be invertible.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  Grow(vertices, other.vertices.size());
  for (Vertex v : other.vertices) {
    v.position = glm::vec3(transform * glm::vec4(v.position, 1));
    v.normal = glm::normalize(normalMatrix * v.normal);
    vertices.push_back(v);
  }
  Grow(indices, other.indices.size());
  for (uint32_t i : other.indices) indices.push_back(base + i);
}

void MeshData::Transform(const glm::mat4& transform, size_t first) {
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (size_t i = first; i < vertices.size(); ++i) {
    Vertex& v = vertices[i];
    v.position = glm::vec3(transform * glm::vec4(v.position, 1));
    v.normal = glm::normalize(normalMatrix * v.normal);
  }
}

void MeshData::MakeFlat() {
  std::vector<Vertex> flat;
  flat.reserve(indices.size());
  // Indices short of a full triangle are dropped: seven give two triangles.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
    // Clockwise front faces in a left-handed world: (b - a) x (c - a) points out.
    glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    const float len = glm::length(n);
    // A triangle without area has no direction, so it points up instead of dividing by zero.
    n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    a.normal = b.normal = c.normal = n;
    flat.push_back(a);
    flat.push_back(b);
    flat.push_back(c);
  }
  vertices = std::move(flat);
  indices.resize(vertices.size());
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint32_t>(i);
}

Mesh::Mesh(MeshData data, std::string name, bool dynamic)
    : data_(std::move(data)), name_(std::move(name)), bounds_(data_.ComputeBounds()), dynamic_(dynamic) {
  Trim(data_, dynamic_);
}

Mesh::Mesh(std::vector<MeshPiece> pieces, std::string name)
    : pieces_(std::move(pieces)), name_(std::move(name)), dynamic_(false) {
  // The bounds of the corners as placed, without keeping them.
  for (const MeshPiece& piece : pieces_)
    for (const Vertex& v : piece.data->vertices)
      bounds_.Encapsulate(glm::vec3(piece.transform * glm::vec4(v.position, 1)));
}

const MeshData& Mesh::Data() const {
  // Once merged, the corners are no longer empty and later calls return them as they are.
  // Reserving the totals first spares Append() from reallocating at each piece.
  if (!pieces_.empty() && data_.vertices.empty()) {
    data_.vertices.reserve(VertexCount());
    data_.indices.reserve(IndexCount());
    for (const MeshPiece& piece : pieces_) data_.Append(*piece.data, piece.transform);
  }
  return data_;
}

size_t Mesh::VertexCount() const {
  if (pieces_.empty()) return data_.vertices.size();
  size_t count = 0;
  for (const MeshPiece& piece : pieces_) count += piece.data->vertices.size();
  return count;
}

size_t Mesh::IndexCount() const {
  if (pieces_.empty()) return data_.indices.size();
  size_t count = 0;
  for (const MeshPiece& piece : pieces_) count += piece.data->indices.size();
  return count;
}

Mesh::~Mesh() {
  if (gpu && releaseGpu) releaseGpu(gpu);
}

void Mesh::SetData(MeshData data) {
  data_ = std::move(data);
  // Pieces left here would still decide the counts, and Data() would merge them again if the new
  // data were empty.
  pieces_.clear();
  Trim(data_, dynamic_);
  bounds_ = data_.ComputeBounds();
  ++version_;
}

void Mesh::SwapData(MeshData& data) {
  // There is no trimming here, so both sides keep their spare capacity for the next refill.
  std::swap(data_, data);
  pieces_.clear();
  bounds_ = data_.ComputeBounds();
  ++version_;
}

}  // namespace ember
