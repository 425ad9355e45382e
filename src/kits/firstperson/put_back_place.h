#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace ember::kits {

class InventoryItem;

/// Where one held object docks when it is put back: a shelf, a hook, an
/// evidence tray. Its collider sits on the interaction manager's put-back
/// layers so that the put-back ray finds it; the object moves and turns to
/// `dockPoint` (this object when empty) over `dockTime` seconds and stays.
class PutBackPlace : public Component {
 public:
  Ref<Object> dockPoint;
  float dockTime = 0.6f;  // seconds of the docking motion
  /// Metres from the eye within which the put-back ray offers it.
  float reach = 3;
  /// Raised when an object has come to rest here.
  Event<InventoryItem&> onDocked;

  bool Occupied() const { return occupant_ != nullptr; }
  InventoryItem* Occupant() const { return occupant_.Get(); }
  Object& Dock() const { return dockPoint ? *dockPoint : Owner(); }

 private:
  friend class Hand;
  Ref<InventoryItem> occupant_;  // set as the docking begins, so a second object cannot take it
};

}  // namespace ember::kits
