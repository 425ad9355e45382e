#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace ember {
class MeshRenderer;
class Texture;
}  // namespace ember

namespace ember::kits {

class PutBackPlace;

/// Something the hand can pick up, carry, examine and put away in the
/// inventory. The object also carries an Interactable whose use picks it up.
class InventoryItem : public Component {
 public:
  std::string itemName;
  /// Drawn on the inventory screen; a plain tile when empty.
  std::shared_ptr<Texture> icon;
  /// Whether the hand may take it; a level can hold this back until a step.
  bool canBeHeld = true;
  /// Whether the inventory takes it.
  bool canBeStored = true;
  /// Where it docks when put back; empty when it has no such place.
  Ref<PutBackPlace> putBackPlace;
  /// The outline highlight shown while it is aimed at; empty for none.
  Ref<MeshRenderer> Outliner;
  /// Euler degrees of the object in the hand, relative to the hold point.
  glm::vec3 holdEuler{0};

  /// Raised as it reaches the hand, and as it leaves it (dropped, thrown,
  /// stored or docked).
  Event<InventoryItem&> onPickedUp;
  Event<InventoryItem&> onReleased;

  /// Shows or hides the outline by its alpha, keeping its colour.
  void SetOutlineVisible(bool visible);
  /// Docked at its put-back place: it stays there.
  bool Docked() const { return docked_; }

 private:
  friend class Hand;
  bool docked_ = false;
};

}  // namespace ember::kits
