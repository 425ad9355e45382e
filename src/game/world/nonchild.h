#pragma once
#include "engine/core/component.h"

/// Leaves its parent each time it is enabled, staying where it is in the world.
class nonchild : public ember::Component {
 public:
  void OnEnable() override { Owner().SetParent(nullptr, true); }
};
