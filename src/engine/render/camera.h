#pragma once
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/render/color.h"
#include "engine/render/texture.h"

namespace ember {

struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
};

/// A view into the world. Cameras draw in ascending depth; the main camera
/// is the enabled one tagged "MainCamera", or else the first enabled one.
class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 250;
  int depth = 0;
  uint32_t cullingMask = Layers::All;
  enum class Clear { Sky, Color, DepthOnly, Nothing } clear = Clear::Sky;
  Color clearColor = Rgb(0x1b2433);
  std::shared_ptr<RenderTexture> target;  // the screen when empty
  /// The part of the target this camera covers, as fractions: the lower-left
  /// corner (x, y) and the size (z, w).
  glm::vec4 viewport{0, 0, 1, 1};
  /// Called as soon as this camera's picture is complete, before the next
  /// camera draws: the moment to read back a target that others draw into next.
  std::function<void()> onDrawn;

  /// Uses the size of the target or the screen, in pixels, y down from the top.
  Ray ScreenPointToRay(const glm::vec2& pixel) const;
  /// Pixels from the top-left and the distance in front (negative: behind).
  glm::vec3 WorldToScreenPoint(const glm::vec3& point) const;
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;
  float Aspect() const;

  static Camera* Main(World& world);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ember
