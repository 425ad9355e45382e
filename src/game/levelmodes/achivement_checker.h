#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class AiControl;

/// The result panel of a decision, and the execution trigger at the end of
/// the kill path.
class AchivementChecker : public ember::Component {
 public:
  bool SurvivalBlock = false;  // the trigger spares whoever walks in

  void OnTriggerEnter(ember::Collider& other) override;
  void CheckAchievement(ember::Ref<AiControl> ai, bool save);
  ember::Routine ResetAchivement();
};
