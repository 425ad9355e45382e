#pragma once
#include <vector>

#include "engine/core/ref.h"

namespace ember {
class Object;
}

/// Fields of GameManager: the day events (nightfall, daybreak, sleep and the story scenes).
struct DayEventFields {
  ember::Ref<ember::Object> FadeScreen;   // full-screen fade over a sleep
  ember::Ref<ember::Object> SleepingCam;  // the camera that looks on while the player sleeps
  std::vector<ember::Ref<ember::Object>> ChildSavingSets;
  std::vector<ember::Ref<ember::Object>> ChildernPosters;
};
