#pragma once
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace ember {

class World;
class Collider;
struct Collision;

/// Behaviour attached to an Object. The world calls Awake once when the object
/// first becomes active in the scene (after the builder has set the fields),
/// OnEnable/OnDisable as it is switched, Start once before its first frame (in
/// ascending startOrder), then Update, FixedUpdate and LateUpdate.
class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& Owner() const { return *owner_; }
  World& GetWorld() const { return owner_->GetWorld(); }
  Transform& GetTransform() const { return owner_->transform; }
  Handle GetHandle() const { return handle_; }
  std::string Path() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and its object active in the scene.
  bool IsActiveAndEnabled() const { return live_; }
  bool HasStarted() const { return started_; }

  /// Start runs in ascending order of this value; the scene sets it.
  int startOrder = 0;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The defaults of these and of OnTriggerStay tell the world that this
  // component has no such step, and it is not called for it again: an
  // override never calls them.
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&);
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}

  /// The calls made again and again, which a type may do nothing in.
  enum Step : uint8_t { kFixedStep = 1, kUpdateStep = 2, kLateStep = 4, kTriggerStayStep = 8 };
  /// For the engine's loops: whether this component's type does nothing in `step`.
  bool Idle(Step step) const { return idle_ & step; }

  /// Runs the routine's first step at once; none starts on an inactive object.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Calls a member after a delay of game time. Survives deactivation; ends
  /// with the component or when cancelled.
  template <class T>
  void Invoke(void (T::*method)(), float delay) {
    Schedule(KeyOf(method), MakeCall(method), delay, -1);
  }
  /// Calls a member after a delay, then every `rate` seconds.
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float rate) {
    Schedule(KeyOf(method), MakeCall(method), delay, rate);
  }
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    Cancel(KeyOf(method));
  }
  void CancelInvoke() { Cancel({}); }
  template <class T>
  bool IsInvoking(void (T::*method)()) const {
    return Pending(KeyOf(method));
  }

  template <class T>
  T* GetComponent() const {
    return owner_->GetComponent<T>();
  }

 private:
  friend class Object;
  friend class World;

  template <class T>
  static std::string KeyOf(void (T::*method)()) {
    std::string key(sizeof(method), '\0');
    std::memcpy(key.data(), &method, sizeof(method));
    return key + typeid(T).name();
  }
  template <class T>
  std::function<void()> MakeCall(void (T::*method)()) {
    T* self = dynamic_cast<T*>(this);
    return [self, method] { (self->*method)(); };
  }
  void MarkIdle(uint8_t step);

  void Schedule(std::string key, std::function<void()> call, float delay, float rate);
  void Cancel(const std::string& key);
  bool Pending(const std::string& key) const;

  Object* owner_ = nullptr;
  Handle handle_;
  bool enabled_ = true;
  bool live_ = false;  // OnEnable has run and OnDisable has not
  bool awoken_ = false;
  bool started_ = false;
  bool queuedStart_ = false;
  bool destroying_ = false;
  uint64_t order_ = 0;    // creation order, for stable Start order
  size_t liveIndex_ = 0;  // place in the world's list of live components
  uint8_t idle_ = 0;      // the Steps this component's type does nothing in
};

/// Raised by physics for solid contacts.
struct Collision {
  Collider* collider = nullptr;  // the other side
  glm::vec3 point{0};
  glm::vec3 normal{0};
  glm::vec3 relativeVelocity{0};
};

template <class T, class... A>
T& Object::AddComponent(A&&... args) {
  auto component = std::make_unique<T>(std::forward<A>(args)...);
  T& ref = *component;
  Attach(std::move(component));
  return ref;
}

template <class T>
T* Object::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
  std::vector<T*> found;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  return found;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveChain()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Object* child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !ActiveChain()) return found;
  for (T* t : GetComponents<T>()) found.push_back(t);
  for (Object* child : children_)
    for (T* t : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
  return found;
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace ember
