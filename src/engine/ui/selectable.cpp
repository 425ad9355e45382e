/*
 * Writes the pressed or disabled look into the object's UiRect as a scale and tint. Disabled wins
 * over pressed, and OnDisable applies the reset look at once.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"
#include "engine/ui/ui_rect.h"

namespace ember {

void Selectable::ApplyLook() {
  UiRect* rect = GetComponent<UiRect>();
  if (!rect) return;
  const bool pressed = IsPressed() && interactable;
  rect->stateScale = pressed ? pressedScale : 1.0f;
  rect->stateTint = !interactable ? disabledTint : pressed ? pressedTint : Color(1);
}

void Selectable::OnDisable() {
  // A hidden button comes back unpressed.
  pressedBy_ = 0;
  keyDown_ = false;
  ApplyLook();
}

}  // namespace ember
