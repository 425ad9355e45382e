/*
 * Registers mesh renderers with their world's renderer while enabled, and computes their world
 * bounds.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace ember {

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh) return {};
  // These corners are already placed; the object's transform would move them twice.
  if (worldSpace) return mesh->LocalBounds();
  return mesh->LocalBounds().Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::OnEnable() { GetWorld().Get<Renderer>().Add(*this); }

void MeshRenderer::OnDisable() {
  if (auto* renderer = GetWorld().FindSystem<Renderer>()) renderer->Remove(*this);
}

}  // namespace ember
