#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

/// The cloth scanner at the checkpoint: its beam shows while it is in hand.
/// Thrown away, it goes back to its place 3 s later unless taken again.
class ClothScaner : public ember::Component {
 public:
  ember::Ref<ember::Object> Render;   // the beam
  ember::Ref<ember::Object> OrigPos;  // its resting place

  void ActivateScanner();
  void DeactivateScanner();
  ember::Routine OrignalPos();
  bool InUse() const { return IsActive; }

 private:
  bool IsActive = false;
};
