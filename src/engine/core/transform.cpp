/*
 * Stores a pose relative to the parent and derives the world pose from it on demand. Setters for
 * world values convert them to local ones, and the local setters end in MarkDirty, which
 * invalidates the cached matrices of the whole subtree. LocalToWorld rebuilds a matrix when it is
 * next asked for.
 */
#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include <cmath>

#include "engine/core/object.h"

namespace ember {

glm::quat EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // Applied to a vector, z turns first, then x, then y. QuatToEuler relies on this order.
  return glm::normalize(qy * qx * qz);
}

glm::vec3 QuatToEuler(const glm::quat& q) {
  // R = Ry * Rx * Rz; read x from the z-axis' y component.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Rounding can push the entry just past 1, where asin would give NaN.
  const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // looking straight up or down: fold z into y
    // Here y and z turn about the same line, so just their combination can be read: (90, 30, 10)
    // comes back as about (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float radians) {
    float d = glm::degrees(radians);
    // Brings angles into 0..360: -90 stays -90 through fmod, then becomes 270.
    d = std::fmod(d, 360.0f);
    return d < 0 ? d + 360.0f : d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

void Transform::SetLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  localRotation_ = glm::normalize(rotation);
  MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  MarkDirty();
}

const glm::mat4& Transform::LocalToWorld() const {
  if (dirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    const Object* parent = owner_.Parent();
    // The recursion refreshes stale ancestors first, so the product uses a current parent matrix.
    world_ = parent ? parent->transform.LocalToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

glm::quat Transform::Rotation() const {
  const Object* parent = owner_.Parent();
  return parent ? parent->transform.Rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::LossyScale() const {
  const Object* parent = owner_.Parent();
  // Multiplies axis by axis and ignores rotation, so under a turned parent with uneven scale it is
  // an approximation.
  return parent ? parent->transform.LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& position) {
  const Object* parent = owner_.Parent();
  SetLocalPosition(parent ? parent->transform.InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
  const Object* parent = owner_.Parent();
  // World rotation is parent times local, so the parent's part is taken off from the left: under a
  // parent turned 90 degrees about y, a wanted 120 is stored as 30.
  SetLocalRotation(parent ? glm::inverse(parent->transform.Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
  glm::vec3 forward = target - Position();
  // With the target at this position there is no direction to face, and the rotation stays as it
  // was.
  if (glm::dot(forward, forward) < 1e-12f) return;
  forward = glm::normalize(forward);
  glm::vec3 right = glm::cross(up, forward);
  // When up is parallel to forward their cross product vanishes, so the world z axis stands in for
  // up.
  if (glm::dot(right, right) < 1e-12f) right = glm::cross(glm::vec3(0, 0, 1), forward);
  right = glm::normalize(right);
  const glm::vec3 trueUp = glm::cross(forward, right);
  // The columns are the images of the local axes, so local +z ends up pointing at the target.
  SetRotation(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

void Transform::AddWatcher(Watcher& watcher) {
  // The list runs through the watcher's own next_ link, so a watcher can be in one list at a time.
  watcher.next_ = watchers_;
  watchers_ = &watcher;
}

void Transform::RemoveWatcher(Watcher& watcher) {
  // Walks the links rather than the nodes, so removing the head needs no special case. A watcher
  // not in the list changes nothing.
  for (Watcher** at = &watchers_; *at; at = &(*at)->next_)
    if (*at == &watcher) {
      *at = watcher.next_;
      watcher.next_ = nullptr;
      return;
    }
}

void Transform::MarkDirty() {
  ++version_;
  dirty_ = true;
  // Runs even if the matrix was already dirty, so that watchers hear of each change and version_
  // counts it.
  for (Watcher* w = watchers_; w; w = w->next_) w->Moved();
  for (Object* child : owner_.Children()) child->transform.MarkDirty();
}

}  // namespace ember
