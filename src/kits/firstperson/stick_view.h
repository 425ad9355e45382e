#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ember {
class UiRect;
}

namespace ember::kits {

class TouchControls;

/// Draws the floating stick where the finger holds it: a ring at its centre
/// and a knob under the finger. Shown only while a finger holds the stick.
class StickView : public Component {
 public:
  Ref<TouchControls> controls;
  Ref<UiRect> ring;
  Ref<UiRect> knob;

  void LateUpdate() override;
};

}  // namespace ember::kits
