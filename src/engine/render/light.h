#pragma once
#include "engine/core/component.h"
#include "engine/render/color.h"

namespace ember {

/// A light. Directional lights shine along their object's forward axis; the
/// sun (RenderSettings::sun) casts the shadow map.
class Light : public Component {
 public:
  enum class Type { Directional, Point, Spot };
  Type type = Type::Point;
  Color color{1};
  float intensity = 1;
  float range = 10;      // metres, point and spot
  float spotAngle = 40;  // full cone, degrees
  bool shadows = false;  // directional only
  float shadowStrength = 1;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ember
