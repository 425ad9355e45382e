#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "kits/firstperson/interaction_manager.h"

namespace ember::kits {
class Inventory;
}

/// The game's rules on the first-person kit's interaction manager: what may be
/// used, the put-in-fire and interact buttons, and the interaction label. Put it
/// on the object of the kit's manager; it hooks in when enabled.
class InteractionRules : public ember::Component {
 public:
  ember::Ref<ember::kits::InteractionManager> manager;

  void OnEnable() override;
  void OnDisable() override;

  /// Whether the aimed interactable may become current.
  bool Allow(const ember::kits::InteractionManager::Frame& frame, ember::kits::Interactable& aimed) const;
  /// The per-frame rules, after the kit chose its current interactable.
  void AfterRay(const ember::kits::InteractionManager::Frame& frame);
  /// The put-into-inventory button: the held object goes in, unless the hub says
  /// the hand is clear, when the aimed item does.
  bool PutInInventoryClick();

 private:
  int listener_ = 0;
  int cutsceneListener_ = 0;
  int putBackListener_ = 0;
  int storedListener_ = 0;
  ember::Ref<ember::kits::InteractionManager> hooked_;
  ember::Ref<ember::kits::Inventory> storedFrom_;
};
