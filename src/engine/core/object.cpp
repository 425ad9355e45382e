/*
 * Keeps the links of the object tree and tells the world when they change. An object holds a
 * handle from construction to destruction, through which Refs find out that it is gone. Changes to
 * activity, parent and components are stored first and then reported to the world, which therefore
 * sees the new state.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace ember {

Object::Object(World& world, std::string name) : world_(world), name_(std::move(name)) {
  handle_ = HandleTable::Get().Acquire(this);
}

Object::~Object() { HandleTable::Get().Release(handle_); }

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_.ActiveChanged(*this);
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
  // Refusing itself and its own descendants keeps the tree free of cycles, which Path and
  // IsChildOf need in order to end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // Read before the links change, since the pose is worked out through the parent. Scale is not
  // carried over: the local scale stays and the new parent's applies.
  const glm::vec3 position = transform.Position();
  const glm::quat rotation = transform.Rotation();
  Object* old = parent_;
  if (old) std::erase(old->children_, this);
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  transform.MarkDirty();
  if (keepWorldPose) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
  }
  world_.Reparented(*this, old);
}

Object* Object::FindChild(std::string_view path) const {
  const Object* at = this;
  // "Arm/Hand" looks for Arm here, then Hand under Arm. An empty path returns this object itself.
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Object* next = nullptr;
    for (Object* child : at->children_)
      if (child->name_ == name && !child->destroying_) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(at);
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  ref.owner_ = this;
  components_.push_back(std::move(component));
  world_.Attached(ref);
  return ref;
}

}  // namespace ember
