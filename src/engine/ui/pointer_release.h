#pragma once
#include "engine/core/component.h"

namespace ember {

/// Frees the desktop pointer from mouse-look while its object is shown: put
/// it on pause panels, dialogs and menus.
class PointerRelease : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool holding_ = false;
};

}  // namespace ember
