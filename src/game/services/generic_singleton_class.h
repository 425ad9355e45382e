#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

/// A component that lives once for the whole run: the first found or made is
/// kept across scene loads, and later copies remove their own objects.
template <class T>
class GenericSingletonClass : public ember::Component {
 public:
  static inline ember::Ref<T> instance;

  /// The registered one; else the first active one in the world; else a new
  /// object named after the type that carries one.
  static T* Instance(ember::World& world, const char* typeName) {
    if (!instance) {
      if (T* found = world.FindObjectOfType<T>())
        instance = ember::Ref<T>(found);
      else
        instance = ember::Ref<T>(&world.CreateObject(typeName).template AddComponent<T>());
    }
    return instance.Get();
  }

  void Awake() override {
    GetWorld().DontDestroyOnLoad(Owner());
    if (instance && instance.Get() != this) {
      GetWorld().Destroy(Owner());
      return;
    }
    instance = ember::Ref<T>(static_cast<T*>(this));
  }
};
