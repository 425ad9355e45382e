/*
 * Turns pointer lifts and key presses into the button's release, press and click events.
 */
#include "engine/ui/button.h"

namespace ember {

void Button::OnPointerUp(const PointerEvent&, bool inside) {
  onRelease.Invoke();
  // Checked after onRelease, so a handler there that disables the button also stops the click.
  if (inside && IsInteractable()) onClick.Invoke();
}

void Button::OnKeyDown() {
  onPress.Invoke();
  onClick.Invoke();
}

}  // namespace ember
