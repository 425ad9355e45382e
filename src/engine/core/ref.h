#pragma once
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/handle.h"

namespace ember {

/// Thrown when code uses a Ref whose target is gone (or was never set).
class EmptyRefError : public std::logic_error {
 public:
  explicit EmptyRefError(const std::string& what) : std::logic_error(what) {}
};

/// Generation-checked reference to an Object or Component. Reads as empty once
/// its target is destroyed; dereferencing an empty Ref throws EmptyRefError.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      ptr_ = target;
      handle_ = target->GetHandle();
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.Raw()), handle_(other.GetHandle()) {}

  /// The target, or nullptr when it is gone.
  T* Get() const { return HandleTable::Get().Resolve(handle_) ? ptr_ : nullptr; }
  T& operator*() const { return Checked(); }
  T* operator->() const { return &Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Empty() const { return Get() == nullptr; }

  /// Down-cast; empty when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  Handle GetHandle() const { return handle_; }
  T* Raw() const { return ptr_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  T& Checked() const {
    T* target = Get();
    if (!target) throw EmptyRefError(std::string("empty Ref<") + typeid(T).name() + "> used");
    return *target;
  }
  T* ptr_ = nullptr;
  Handle handle_;
};

}  // namespace ember
