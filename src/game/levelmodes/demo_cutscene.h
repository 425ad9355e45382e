#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ember {
class AudioSource;
}
class DemoForcePlayerLookAt;

/// A one-time staged cut-scene: the curtain lifts, the stage speaks, and the
/// player's view is turned to the stage's target. Children: "DemoForceLookAt"
/// (the target) and "DemoCutsceneStage" (the speaker) with "CurtainReveal".
class DemoCutscene : public ember::Component {
 public:
  ember::Ref<DemoForcePlayerLookAt> myForcedLookTarget;
  ember::Ref<ember::Object> revealCurtain;
  ember::Ref<ember::AudioSource> mySpeaker;
  bool cutsceneHasPlayed = false;

  void Awake() override;
  void startMyCutscene();
};
