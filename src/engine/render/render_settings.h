#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/render/color.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace ember {

/// The scene's lighting environment; scenes and the day cycle write it.
struct RenderSettings : System {
  using System::System;

  Color ambientColor = Rgb(0x5a6478);
  bool fog = true;
  Color fogColor = Rgb(0x8fa3b8);
  float fogStart = 20;               // metres: linear fog from here
  float fogEnd = 140;                // to fully fogged here
  std::shared_ptr<Material> skybox;  // Kind::Sky
  Ref<Light> sun;
  Ref<Light> moon;
  /// 0 is cheapest; higher levels add shadows, more lights and detail.
  int qualityLevel = 2;
  static constexpr int kQualityLevels = 3;
};

}  // namespace ember
