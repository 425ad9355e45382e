#pragma once
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace ember {

/// Static renderers merged, once, into one mesh per chunk of ground and per
/// material, layer and shadow flags: a forest of thousands of pieces becomes a
/// few hundred draws. A chunk is merged again when a member comes or goes.
class StaticBatches {
 public:
  static constexpr float kChunkSize = 32;  // metres on x and z

  struct Batch {
    std::shared_ptr<Material> material;
    int layer = 0;
    bool castShadows = true, receiveShadows = true;
    Bounds bounds;
    size_t triangles = 0;
    std::vector<MeshRenderer*> members;
    std::unique_ptr<Mesh::GpuState, void (*)(Mesh::GpuState*)> gpu{nullptr, &gpu::Release};
    bool dirty = true;
  };

  /// Whether a renderer belongs in a batch rather than drawn alone.
  static bool Batchable(const MeshRenderer& renderer);
  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  bool Contains(const MeshRenderer& renderer) const { return owner_.count(&renderer) != 0; }
  /// Merges the chunks that changed; needs the current context.
  void Update();
  /// Drops every GPU copy (the context went) and marks all for merging.
  void Invalidate();
  const std::vector<Batch*>& All() const { return list_; }
  size_t Count() const { return list_.size(); }

 private:
  using Key = std::tuple<const Material*, int, int, int, bool, bool>;
  static Key KeyOf(const MeshRenderer& renderer);
  void Merge(Batch& batch);

  std::map<Key, std::unique_ptr<Batch>> batches_;
  std::unordered_map<const MeshRenderer*, Batch*> owner_;
  std::vector<Batch*> list_;
  bool anyDirty_ = false;
};

}  // namespace ember
