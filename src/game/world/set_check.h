#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ember {
class Timeline;
}

/// A missing child's rescue set: the child waiting in the forest, the same
/// child sitting at the camp once rescued, and the introduction that plays
/// the first time the set is shown. The hub shows the sets in turn.
class SetCheck : public ember::Component {
 public:
  int setNo = 1;  // from 1: the set's place in the hub's ChildSavingSets, plus one
  ember::Ref<ember::Timeline> Cutscene;
  ember::Ref<ember::Object> SittingKid;
  ember::Ref<ember::Object> SavingChild;

  void OnEnable() override;
  /// The waiting child `g` is found: it runs home and the set counts as rescued.
  void SavedChild(ember::Object& g);
  ember::Routine PlayChildScene();
};
