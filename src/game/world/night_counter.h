#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

/// The warning shortly before nightfall: counts down from five, one second a
/// number, then hides its own object. Enabling the object again restarts it.
class NightCounter : public ember::Component {
 public:
  ember::Ref<ember::Text> Counter;

  void OnEnable() override;

 private:
  ember::Routine Countdown();
};
