#pragma once
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace ember {
struct Material;
class MeshRenderer;
class Object;
class Timeline;
}  // namespace ember

/// Fields of GameManager: the day events (nightfall, daybreak, sleep, the story
/// scenes and the missing children's sets). All are scene data.
struct DayEventFields {
  // Meshes whose material follows day and night; DayMats and NightMats hold one
  // entry per mesh, in the same order.
  std::vector<ember::Ref<ember::MeshRenderer>> MeshesToCHange;
  std::vector<std::shared_ptr<ember::Material>> DayMats;
  std::vector<std::shared_ptr<ember::Material>> NightMats;
  ember::Ref<ember::Object> MonsterError;     // the warning shown when a night monster is sent
  ember::Ref<ember::Object> NightSLeepError;  // the message for sleeping by day
  ember::Ref<ember::Object> FadeScreen;       // full-screen fade over a sleep
  ember::Ref<ember::Object> SleepingCam;      // the camera that looks on while the player sleeps
  // The story cut-scenes; each plays when its object is shown, for its timeline's length.
  ember::Ref<ember::Timeline> StartScene;
  ember::Ref<ember::Timeline> Monster1Scene;
  ember::Ref<ember::Timeline> Monster2Scene;
  // The rescue sets in order (set number = position + 1) and one poster per set,
  // whose first child is the rescued look and second the missing look.
  std::vector<ember::Ref<ember::Object>> ChildSavingSets;
  std::vector<ember::Ref<ember::Object>> ChildernPosters;
};
