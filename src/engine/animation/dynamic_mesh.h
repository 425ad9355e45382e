#pragma once
#include <glm/glm.hpp>

#include <memory>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace ember {

class Component;
class MeshRenderer;
class World;

/// Where the triangles of particles, trails and lines face: the main camera
/// (the enabled one tagged "MainCamera", else the first enabled one), or
/// down +z from the origin when there is none.
struct ViewBasis {
  glm::vec3 position{0, 0, -10};
  glm::vec3 right{1, 0, 0};
  glm::vec3 up{0, 1, 0};
  glm::vec3 forward{0, 0, 1};
  static ViewBasis Of(World& world);
};

/// A world-space mesh refilled every frame that is drawn (a frame that draws
/// nothing leaves it as it was), drawn by the MeshRenderer of the component's
/// object (found or added). The vertex storage is reused.
class DynamicMesh {
 public:
  /// With no material given, an unlit one of the given blend, without shadows.
  void Attach(Component& owner, std::shared_ptr<Material> material, Material::Blend blend);
  /// The buffer to fill, emptied.
  MeshData& Begin();
  /// Hands the filled buffer to the mesh.
  void Commit();
  MeshRenderer* Renderer() const;
  const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }

 private:
  MeshData buffer_;
  std::shared_ptr<Mesh> mesh_;
  Ref<MeshRenderer> renderer_;
  bool empty_ = true;  // the mesh holds nothing: an empty frame need not be sent
};

}  // namespace ember
