#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace ember {

class World;
class Component;

/// A node of the scene: name, tag, layer, transform, children and components.
/// Active by itself (ActiveSelf) and active in the scene when its parents are too.
class Object {
 public:
  Object(World& world, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& GetWorld() const { return world_; }
  Handle GetHandle() const { return handle_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// "Root/Child/Leaf", used in log lines.
  std::string Path() const;

  std::string tag = "Untagged";
  int layer = 0;
  bool CompareTag(std::string_view other) const { return tag == other; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroying() const { return destroying_; }
  /// Active by itself and through every parent, whether or not it has woken yet.
  bool ActiveChain() const {
    for (const Object* o = this; o; o = o->parent_)
      if (!o->activeSelf_) return false;
    return true;
  }

  Transform transform{*this};

  Object* Parent() const { return parent_; }
  const std::vector<Object*>& Children() const { return children_; }
  Object* Child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  /// Re-parents; with keepWorldPose the object stays where it is on screen.
  void SetParent(Object* parent, bool keepWorldPose = true);
  /// Finds a descendant by a path of names, "Arm/Hand/Axe"; inactive ones too.
  Object* FindChild(std::string_view path) const;
  bool IsChildOf(const Object& ancestor) const;

  template <class T, class... A>
  T& AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  Component& Attach(std::unique_ptr<Component> component);

  World& world_;
  Handle handle_;
  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set by the world when the object is activated
  bool activated_ = false;          // became active in the scene at least once
  bool destroying_ = false;
  bool persistent_ = false;  // outlives scene loads
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace ember
