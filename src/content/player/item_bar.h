#pragma once
#include "engine/core/component.h"

namespace ember::player {

/// Packs the shown buttons of its object into a row from its right end, so
/// that a hidden item leaves no gap in the HUD's item bar.
class ItemBar : public Component {
 public:
  float spacing = 22;  // canvas units between buttons

  void LateUpdate() override;
};

}  // namespace ember::player
