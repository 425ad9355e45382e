/*
 * Keeps a switch's state and its two pictures in step, with SetIsOn raising the change event only
 * on a real change.
 */
#include "engine/ui/toggle.h"

#include "engine/core/object.h"

namespace ember {

void Toggle::Show() {
  if (Object* o = onGraphic.Get()) o->SetActive(on_);
  if (Object* o = offGraphic.Get()) o->SetActive(!on_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  on_ = on;
  Show();
}

void Toggle::SetIsOn(bool on) {
  if (on == on_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

}  // namespace ember
