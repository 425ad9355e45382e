/*
 * Places a canvas on the screen or in the world and works out its scale. Enabling registers it
 * with the world's Ui and disabling takes it out again; the sizing methods keep no results and
 * read the current fields, screen size and UiRect at each call.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace ember {

void Canvas::OnEnable() { GetWorld().Get<Ui>().Register(*this); }
void Canvas::OnDisable() { GetWorld().Get<Ui>().Unregister(*this); }

float Canvas::ScaleFactor() const {
  if (space == Space::World) return 1;
  const glm::vec2 screen = GetWorld().Get<Input>().ScreenSize();
  // The floor of 1 keeps a zero reference resolution from dividing by zero.
  const glm::vec2 ratio = screen / glm::max(referenceResolution, glm::vec2(1));
  switch (scaleMode) {
    case ScaleMode::MatchWidthOrHeight: {
      // Blend in log space, so 0.5 treats doubling the width like halving the height.
      const float t = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      // Ratios of 2 and 0.5 at t = 0.5 have logs 1 and -1, which blend to 0 and give a scale of 1;
      // a plain average would give 1.25.
      return std::exp2(glm::mix(std::log2(ratio.x), std::log2(ratio.y), t));
    }
    case ScaleMode::Expand:
      return std::min(ratio.x, ratio.y);
    case ScaleMode::Shrink:
      return std::max(ratio.x, ratio.y);
    case ScaleMode::ConstantPixelSize:
      return constantScale;
  }
  return 1;
}

ScreenRect Canvas::Rect() const {
  if (space == Space::Screen) return {{0, 0}, GetWorld().Get<Input>().ScreenSize()};
  const UiRect* rect = GetComponent<UiRect>();
  return {{0, 0}, rect ? rect->sizeDelta : glm::vec2(100)};
}

glm::mat4 Canvas::UnitsToWorld(const Camera* facing) const {
  const UiRect* rect = GetComponent<UiRect>();
  const glm::vec2 size = rect ? rect->sizeDelta : glm::vec2(100);
  const glm::vec2 pivot = rect ? rect->pivot : glm::vec2(0.5f);
  const Transform& t = GetTransform();
  glm::mat4 placement = t.LocalToWorld();
  // Only rotation is taken from the camera; position and scale stay the canvas's own. Without a
  // camera the object's own rotation stands.
  if (faceCamera && facing) {
    // Same plane orientation as the camera: the board's +z points away from the viewer.
    placement = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(facing->GetTransform().Rotation()) *
                glm::scale(glm::mat4(1), t.LossyScale());
  }
  // Canvas y runs down; world y runs up.
  const glm::mat4 units = glm::scale(glm::mat4(1), glm::vec3(metresPerUnit, -metresPerUnit, metresPerUnit)) *
                          glm::translate(glm::mat4(1), glm::vec3(-size * pivot, 0));
  // Applied right to left: shift by the pivot, flip and scale to metres, then place. With size 100
  // x 100, a centred pivot and 0.01 metres per unit, the top-left corner (0, 0) becomes (-50,
  // -50), then (-0.5, 0.5).
  return placement * units;
}

Canvas& AddScreenCanvas(Object& object, int sortOrder) {
  if (!object.GetComponent<UiRect>()) object.AddComponent<UiRect>();
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.sortOrder = sortOrder;
  return canvas;
}

}  // namespace ember
