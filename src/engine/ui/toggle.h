#pragma once
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace ember {

/// An on/off switch; a click flips it. `onGraphic` is shown while on and
/// `offGraphic` while off.
class Toggle : public Selectable {
 public:
  Ref<Object> onGraphic;
  Ref<Object> offGraphic;
  Event<bool> onValueChanged;

  bool IsOn() const { return on_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerUp(const PointerEvent&, bool inside) override {
    if (inside && IsInteractable()) SetIsOn(!on_);
  }
  void OnKeyDown() override { SetIsOn(!on_); }
  void OnEnable() override { Show(); }

 private:
  void Show();
  bool on_ = false;
};

}  // namespace ember
