#include "engine/render/static_batches.h"

#include <algorithm>
#include <cmath>

namespace ember {

bool StaticBatches::Batchable(const MeshRenderer& r) {
  return r.isStatic && r.mesh && r.material && !r.overlay && !r.mesh->Dynamic() &&
         r.material->kind != Material::Kind::Sky;
}

StaticBatches::Key StaticBatches::KeyOf(const MeshRenderer& r) {
  const glm::vec3 center = r.WorldBounds().Center();
  const int cx = static_cast<int>(std::floor(center.x / kChunkSize));
  const int cz = static_cast<int>(std::floor(center.z / kChunkSize));
  return {r.material.get(), r.Owner().layer, cx, cz, r.castShadows, r.receiveShadows};
}

void StaticBatches::Add(MeshRenderer& r) {
  if (Contains(r)) return;
  const Key key = KeyOf(r);
  auto& slot = batches_[key];
  if (!slot) {
    slot = std::make_unique<Batch>();
    slot->material = r.material;
    slot->layer = r.Owner().layer;
    slot->castShadows = r.castShadows;
    slot->receiveShadows = r.receiveShadows;
    list_.push_back(slot.get());
  }
  slot->members.push_back(&r);
  slot->dirty = anyDirty_ = true;
  owner_[&r] = slot.get();
}

void StaticBatches::Remove(MeshRenderer& r) {
  auto it = owner_.find(&r);
  if (it == owner_.end()) return;
  Batch* batch = it->second;
  owner_.erase(it);
  std::erase(batch->members, &r);
  batch->dirty = anyDirty_ = true;
  if (!batch->members.empty()) return;
  // An empty chunk goes at once, with its material: a scene that unloads
  // leaves nothing behind, drawn or not.
  std::erase(list_, batch);
  std::erase_if(batches_, [batch](const auto& entry) { return entry.second.get() == batch; });
}

void StaticBatches::Invalidate() {
  for (Batch* batch : list_) {
    if (batch->gpu) *batch->gpu = Mesh::GpuState{};  // names died with the old context
    batch->dirty = true;
  }
  anyDirty_ = true;
}

void StaticBatches::Update() {
  if (!anyDirty_) return;
  anyDirty_ = false;
  for (auto& [key, batch] : batches_)
    if (batch->dirty) Merge(*batch);
}

void StaticBatches::Merge(Batch& batch) {
  MeshData merged;
  std::vector<float> heights;
  size_t vertexCount = 0, indexCount = 0;
  for (const MeshRenderer* r : batch.members) {
    vertexCount += r->mesh->VertexCount();
    indexCount += r->mesh->IndexCount();
  }
  merged.vertices.reserve(vertexCount);
  merged.indices.reserve(indexCount);
  heights.reserve(vertexCount);
  batch.bounds = {};
  for (MeshRenderer* r : batch.members) {
    const glm::mat4 model = r->worldSpace ? glm::mat4(1) : r->GetTransform().LocalToWorld();
    const float scaleY = r->worldSpace ? 1.0f : r->GetTransform().LossyScale().y;
    // Foliage sways by its height above its own base, which merging would lose.
    if (r->mesh->Pieces().empty()) {
      const MeshData& data = r->mesh->Data();
      merged.Append(data, model);
      for (const Vertex& v : data.vertices) heights.push_back(v.position.y * scaleY);
    } else {
      // Each piece is placed in the mesh's own space first, as a mesh holding
      // its corners would have them, and then moved with the rest.
      for (const MeshPiece& piece : r->mesh->Pieces()) {
        const size_t first = merged.vertices.size();
        merged.Append(*piece.data, piece.transform);
        for (size_t i = first; i < merged.vertices.size(); ++i)
          heights.push_back(merged.vertices[i].position.y * scaleY);
        merged.Transform(model, first);
      }
    }
    batch.bounds.Encapsulate(r->WorldBounds());
  }
  if (!batch.gpu) batch.gpu.reset(new Mesh::GpuState);
  gpu::Upload(*batch.gpu, merged, heights, false);
  batch.triangles = merged.TriangleCount();
  batch.dirty = false;
}

}  // namespace ember
