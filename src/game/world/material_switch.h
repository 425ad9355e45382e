#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"

/// Cycles a renderer through its materials, one every `delay` seconds,
/// starting at the first fixed step.
class MaterialSwitch : public ember::Component {
 public:
  std::vector<std::shared_ptr<ember::Material>> Materials;
  ember::Ref<ember::MeshRenderer> Renderer;
  float delay = 2;  // seconds
  int matIndex = -1;
  float nextMaterial = 0;  // game seconds

  void FixedUpdate() override {
    const float now = static_cast<float>(GetWorld().time.fixedTime);
    if (now < nextMaterial) return;
    ++matIndex;
    nextMaterial = now + delay;
    if (matIndex >= int(Materials.size())) matIndex = 0;
    Renderer->material = Materials[matIndex];
  }
};
