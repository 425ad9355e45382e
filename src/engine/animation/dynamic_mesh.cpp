#include "engine/animation/dynamic_mesh.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace ember {

namespace {

/// The view of the current frame, found once however many effects ask.
struct ViewCache : System {
  explicit ViewCache(World& world) : System(world) {}
  int64_t frame = -1;
  ViewBasis basis;
};

ViewBasis FindView(World& world) {
  // The live cameras are the renderer's: a single main one among them is
  // found without a walk over the whole scene.
  const Renderer* renderer = world.FindSystem<Renderer>();
  Camera* chosen = renderer ? renderer->SoleMainCamera() : nullptr;
  // Otherwise the first main camera in the scene's order, or its first camera.
  if (!chosen) {
    for (Camera* camera : world.FindObjectsOfType<Camera>()) {
      if (!camera->IsActiveAndEnabled()) continue;
      if (camera->Owner().CompareTag("MainCamera")) {
        chosen = camera;
        break;
      }
      if (!chosen) chosen = camera;
    }
  }
  if (!chosen) return {};
  const Transform& tf = chosen->GetTransform();
  return {tf.Position(), tf.Right(), tf.Up(), tf.Forward()};
}

}  // namespace

ViewBasis ViewBasis::Of(World& world) {
  ViewCache& cache = world.Get<ViewCache>();
  if (cache.frame != world.time.frameCount) {
    cache.frame = world.time.frameCount;
    cache.basis = FindView(world);
  }
  return cache.basis;
}

void DynamicMesh::Attach(Component& owner, std::shared_ptr<Material> material, Material::Blend blend) {
  if (!mesh_) mesh_ = std::make_shared<Mesh>(MeshData{}, owner.Owner().Name(), true);
  MeshRenderer* renderer = owner.GetComponent<MeshRenderer>();
  if (!renderer) renderer = &owner.Owner().AddComponent<MeshRenderer>();
  if (!material) {
    material = std::make_shared<Material>();
    material->name = owner.Owner().Name();
    material->kind = Material::Kind::Unlit;
    material->blend = blend;
    material->doubleSided = true;
    material->castShadows = false;
  }
  renderer->mesh = mesh_;
  renderer->material = std::move(material);
  renderer->worldSpace = true;
  renderer->castShadows = false;
  renderer->receiveShadows = false;
  renderer_ = renderer;
}

MeshData& DynamicMesh::Begin() {
  buffer_.vertices.clear();
  buffer_.indices.clear();
  return buffer_;
}

void DynamicMesh::Commit() {
  if (!mesh_ || (buffer_.vertices.empty() && empty_)) return;
  empty_ = buffer_.vertices.empty();
  mesh_->SwapData(buffer_);
}

MeshRenderer* DynamicMesh::Renderer() const { return renderer_.Get(); }

}  // namespace ember
