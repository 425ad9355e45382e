#pragma once
#include "engine/core/component.h"

/// The camp's safe area, a trigger that grows with the fire: the player inside
/// is safe, and a deer monster that comes in while the player is safe turns back.
class SafeAreaCheck : public ember::Component {
 public:
  void OnTriggerEnter(ember::Collider& other) override;
  void OnTriggerStay(ember::Collider& other) override;
  void OnTriggerExit(ember::Collider& other) override;

 private:
  void TurnBackMonster(ember::Collider& other);
};
