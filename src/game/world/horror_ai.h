#pragma once
#include "engine/core/component.h"

/// A night monster. Only what the camp needs of it so far: its kind, and the
/// retreat that the safe area asks of a deer monster.
class HorrorAI : public ember::Component {
 public:
  enum class AiType { Deer, Wolf };
  AiType aiType = AiType::Deer;

  /// Turns back from the camp; the monsters' own moves come with the nights.
  void GoBack();
};
