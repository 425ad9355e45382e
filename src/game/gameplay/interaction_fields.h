#pragma once
#include "engine/core/ref.h"

namespace ember {
class Object;
}

/// Fields of GameManager: what the interaction rules read and switch.
struct InteractionFields {
  bool HoldingObj = false;   // shared: the kit's hand holds an object
  bool HaveScanner = false;  // shared: the magnifier is equipped
  ember::Ref<ember::Object> PutBackBtn, InteractButton, ChangerBtn, InventoryButton;
  ember::Ref<ember::Object> AreaError;  // shown by the zones that mark where the player may not go
};
