/*
 * Converts between world space and a camera's pixels, and picks the main camera from those
 * registered with the renderer. Both conversions use the same pixel rectangle, view and
 * projection, so they must change together. Cameras join the renderer's list when enabled and
 * leave it when disabled.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace ember {
namespace {

glm::vec2 TargetSize(const Camera& camera) {
  if (camera.target) return {camera.target->Width(), camera.target->Height()};
  return glm::vec2(camera.GetWorld().Get<Renderer>().ScreenSize());
}

/// The viewport in pixels with y down from the top: x, y, width, height.
glm::vec4 PixelRect(const Camera& camera) {
  const glm::vec2 size = TargetSize(camera);
  const glm::vec4& v = camera.viewport;
  // The viewport counts y up from the bottom, so it is flipped: y 0.5 and height 0.5 on 600 pixels
  // give a top of 0 and a height of 300.
  return {v.x * size.x, (1.0f - v.y - v.w) * size.y, v.z * size.x, v.w * size.y};
}

}  // namespace

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // Scale is left out, so a scaled object does not distort the view.
  const glm::mat4 pose = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  // Left-handed with z forward, and clip depth from -1 to 1; ScreenPointToRay relies on that range
  // for its near and far points.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

float Camera::Aspect() const {
  const glm::vec4 rect = PixelRect(*this);
  // A rectangle without height gives 1 instead of a division by zero.
  return rect.w > 0 ? rect.z / rect.w : 1.0f;
}

Ray Camera::ScreenPointToRay(const glm::vec2& pixel) const {
  const glm::vec4 rect = PixelRect(*this);
  // In an 800 by 600 rectangle at the origin, pixel (400, 150) becomes (0, 0.5).
  const glm::vec2 ndc((pixel.x - rect.x) / rect.z * 2 - 1, 1 - (pixel.y - rect.y) / rect.w * 2);
  const glm::mat4 inverse = glm::inverse(ProjectionMatrix(Aspect()) * ViewMatrix());
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  // The ray starts on the near plane, not at the camera's position.
  return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& point) const {
  const glm::vec4 rect = PixelRect(*this);
  const glm::vec3 view = glm::vec3(ViewMatrix() * glm::vec4(point, 1));
  const glm::vec4 clip = ProjectionMatrix(Aspect()) * glm::vec4(view, 1);
  // Behind the camera w is negative; dividing by |w| keeps x and y on the right side.
  const float w = std::abs(clip.w) > 1e-6f ? std::abs(clip.w) : 1e-6f;
  const glm::vec2 ndc = glm::vec2(clip) / w;
  // The third value is the distance along the camera's forward axis, negative behind it, and not a
  // clip depth.
  return {rect.x + (ndc.x + 1) * 0.5f * rect.z, rect.y + (1 - ndc.y) * 0.5f * rect.w, view.z};
}

Camera* Camera::Main(World& world) {
  Camera* first = nullptr;
  for (Camera* camera : world.Get<Renderer>().Cameras()) {
    // A tagged camera wins wherever it is in the list; otherwise the first one serves, and with no
    // cameras the result is null.
    if (camera->Owner().CompareTag("MainCamera")) return camera;
    if (!first) first = camera;
  }
  return first;
}

void Camera::OnEnable() { GetWorld().Get<Renderer>().Add(*this); }

void Camera::OnDisable() {
  if (auto* renderer = GetWorld().FindSystem<Renderer>()) renderer->Remove(*this);
}

}  // namespace ember
