#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ember {
class Timeline;
}

/// A rescued child at the camp: sits, and now and then gets up to dance or
/// run about, then sits down again in its place.
class ChildBehaviour : public ember::Component {
 public:
  ember::Ref<ember::Object> SitPos;
  ember::Ref<ember::Timeline> DanceScene;
  ember::Ref<ember::Timeline> RunAroundScene;
  float minTimeToRandomAction = 3;  // seconds
  float maxTimeToRandomAction = 8;
  bool isPerformingAction = false;

  void OnEnable() override;
  ember::Routine RandomBehaviourRoutine();
};
