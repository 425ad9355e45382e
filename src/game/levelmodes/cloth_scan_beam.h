#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

class AiControl;

/// On the cloth scanner's beam: while the beam is shown and the player holds
/// it on the person at the checkpoint for `scanTime`, their clothes are read
/// once, and the level hears what was found (signs of a half infection, an
/// infection, or nothing) and, in the tutorial, that the scan is done. The
/// measuring bar shows the progress.
class ClothScanBeam : public ember::Component {
 public:
  float scanTime = 1.5f;  // seconds on the person
  float reach = 4;        // metres from the eyes

  void Update() override;
  void OnDisable() override;
  float Progress() const { return progress_; }

 private:
  void Found(AiControl& person);
  void ShowBar(bool on);

  float progress_ = 0;
  bool barShown_ = false;
  ember::Ref<AiControl> scanned_;  // the last person read; each is read once
};
