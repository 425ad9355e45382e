#pragma once
#include "engine/core/component.h"

/// Sets the frame rate the loop aims at, on phones only. The value is 300, as
/// it has always been, whatever the name says.
class FPS60 : public ember::Component {
 public:
  void Awake() override;
  static bool IsMobile(const std::string& platform) { return platform == "Android" || platform == "iOS"; }
};
