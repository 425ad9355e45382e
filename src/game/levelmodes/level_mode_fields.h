#pragma once
#include "engine/core/ref.h"

class DemoLetterbox;
class LevelHandler;

namespace ember {
class Object;
}

/// Fields of GameManager shared with the level modes.
struct LevelModeFields {
  ember::Ref<LevelHandler> CLevel;      // the checkpoint level's controller
  ember::Ref<DemoLetterbox> CanvesBar;  // the cut-scene letterbox
  ember::Ref<ember::Object> Changer;    // the camera changer, hidden for good by a staged cut-scene
  float ScanTime = 7;                   // seconds of a scan's forced look
  float TimeForFastScann = 30;
  float FlashLightTimer = 30;
};
