#pragma once
#include "engine/core/component.h"

/// The checkpoint level's controller.
class LevelHandler : public ember::Component {
 public:
  void SkipScenee();
};
