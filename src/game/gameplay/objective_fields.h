#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ember {
class Object;
}
class TypingEffect;

/// Fields of GameManager: the objective panel, notification and talk text.
struct ObjectiveFields {
  ember::Ref<ember::Object> NotificationPanal;
  ember::Ref<ember::Object> IButton;  // reopens the panel; hidden while it shows
  ember::Ref<TypingEffect> Typer;
  std::string lastObjectiveText;             // restored after a temporary text
  ember::RoutineId tempNotificationRoutine;  // the pending restore, if any
};
