/*
 * Releases the pointer on enable and restores it on disable; holding_ pairs the calls, so a
 * repeated hook does nothing.
 */
#include "engine/ui/pointer_release.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace ember {

void PointerRelease::OnEnable() {
  if (holding_) return;
  holding_ = true;
  GetWorld().Get<Input>().ReleasePointer();
}

void PointerRelease::OnDisable() {
  if (!holding_) return;
  holding_ = false;
  GetWorld().Get<Input>().RestorePointer();
}

}  // namespace ember
