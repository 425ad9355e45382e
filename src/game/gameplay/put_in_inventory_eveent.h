#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"

/// Actions run when the object carrying it is put into the inventory.
class PutInInventoryEveent : public ember::Component {
 public:
  ember::Event<> PutInInventoryEvent;
};
