#pragma once
#include <memory>

#include "engine/render/material.h"

namespace ember::forest {

/// The few materials the whole forest shares; colour comes from the vertices.
struct ForestMaterials {
  std::shared_ptr<Material> ground;       // lit, receives the sun's shadows
  std::shared_ptr<Material> solid;        // trees, stones, props
  std::shared_ptr<Material> undergrowth;  // grass and ferns, sway in the wind
  std::shared_ptr<Material> water;
  std::shared_ptr<Material> sky;
  std::shared_ptr<Material> embers;  // glows without light
  std::shared_ptr<Material> lanternGlass;
};

ForestMaterials MakeForestMaterials();

}  // namespace ember::forest
