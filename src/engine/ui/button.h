#pragma once
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace ember {

/// Clicks when a finger that pressed it lifts over it, or when its key goes
/// down. onPress and onRelease frame the hold (for buttons held to act).
class Button : public Selectable {
 public:
  Event<> onClick;
  Event<> onPress;
  Event<> onRelease;

  void OnPointerDown(const PointerEvent&) override { onPress.Invoke(); }
  void OnPointerUp(const PointerEvent&, bool inside) override;
  void OnKeyDown() override;
  void OnKeyUp() override { onRelease.Invoke(); }
};

}  // namespace ember
