#pragma once
#include "engine/core/component.h"

/// The kinds of forest animal.
enum class AIType { Rabbit = 0, Wolf = 1, Chicken = 2 };

/// A forest animal as the weapons see it: its kind and the one entry for damage
/// to it. The animals themselves (their health, fleeing and death) derive from it.
class Ai : public ember::Component {
 public:
  AIType aiType = AIType::Rabbit;
  /// Takes `amount` of health; the animal doubles it itself while a better axe is in hand.
  virtual void SetDamage(float amount) = 0;
};
