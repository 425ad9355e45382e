#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace ember {

/// Draws a mesh at its object's transform.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  bool castShadows = true;
  bool receiveShadows = true;
  /// Never moves after the scene is built: the renderer merges it, as it is when
  /// enabled, with its static neighbours (see Renderer::RebuildStatic).
  bool isStatic = false;
  /// The mesh is already in world coordinates (particles, trails, lines).
  bool worldSpace = false;
  /// Draws the outline highlight around it (interactables in reach).
  bool outline = false;
  Color outlineColor = Rgb(0xffd34d);
  /// Times the standard outline width (a pulse on what the player should use).
  float outlineWidth = 1;
  /// Drawn after everything else, over the world (what is held in hand).
  bool overlay = false;

  Bounds WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ember
