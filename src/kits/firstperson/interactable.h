#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ember::kits {

/// Something the player can use by looking at it and pressing the interact
/// button: a log to pick up, a door, the crafting table.
class Interactable : public Component {
 public:
  /// Shown on the interact button and the label while it is aimed at.
  std::string interactionText = "Use";
  /// Farther than this (metres) it is not offered; 0 uses the manager's range.
  float interactionDistance = 0;
  /// Raised with the object that was used.
  Event<Object&> onInteract;

  /// Draws or clears the outline on every renderer of this object and below.
  void SetHighlighted(bool on);
  bool Highlighted() const { return highlighted_; }

  void OnDisable() override { SetHighlighted(false); }

 private:
  bool highlighted_ = false;
};

}  // namespace ember::kits
