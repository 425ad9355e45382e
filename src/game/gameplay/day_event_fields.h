#pragma once
#include "engine/core/ref.h"

namespace ember {
class Object;
}

/// Fields of GameManager: the day events (nightfall, daybreak, sleep and the story scenes).
struct DayEventFields {
  ember::Ref<ember::Object> FadeScreen;   // full-screen fade over a sleep
  ember::Ref<ember::Object> SleepingCam;  // the camera that looks on while the player sleeps
  // The monsters' reveals; each plays when shown and lasts its timeline's duration.
  ember::Ref<ember::Object> Monster1Scene, Monster2Scene;
};
