#pragma once
#include "engine/core/component.h"
#include "engine/render/color.h"

namespace ember {

/// A light. Directional lights shine along their object's forward axis; the
/// sun (RenderSettings::sun) casts the shadow map when its `shadows` is set.
/// Only the sun and the moon of RenderSettings light as directional lights;
/// the nearest point and spot lights in view light the scene (2, 4 or 8 of
/// them by quality level), falling smoothly to nothing at `range`.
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
