#pragma once
#include "engine/core/ref.h"

class LevelHandler;

/// Fields of GameManager shared with the level modes.
struct LevelModeFields {
  ember::Ref<LevelHandler> CLevel;  // the checkpoint level's controller
  float ScanTime = 7;               // seconds of a scan's forced look
  float TimeForFastScann = 30;
  float FlashLightTimer = 30;
};
