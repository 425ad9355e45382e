#pragma once
#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace ember {
class AudioClip;
class Image;
class Object;
}  // namespace ember

/// Fields of GameManager: the checkpoint levels' buttons, result panel and
/// hand tools (the procedure at the checkpoint and its HUD).
struct CheckpointFields {
  ember::Ref<ember::Object> CallBtn;          // calls the next person
  ember::Ref<ember::Object> DecisionBtn;      // opens the kill and save choices; pulses as a hint
  ember::Ref<ember::Object> KillDecision;     // the kill choice
  ember::Ref<ember::Object> MedicalDecision;  // shown when a half-infected person is found
  ember::Ref<ember::Object> TempBtn;          // the thermometer's measure button
  double tempPressedAt = -1;                  // game time the measure button went down
  ember::Ref<ember::Object> handerror;        // the hand is busy
  std::string safesolder, killsoldier;        // templates of the escorting soldiers
  ember::Ref<ember::Object> AchivementPnl, survivor, killedInfected, Killedwrong, SavedWrong;
  std::shared_ptr<ember::AudioClip> Infection;  // the no-infection sound
  bool onetime = false, onetime2 = false;       // that sound is resting
  ember::Ref<ember::Image> ScanFiller;          // the measuring bar
  ember::Ref<ember::Object> ScanFillObj;
  ember::Ref<ember::Object> coins;        // the coin display
  ember::Ref<ember::Object> ZombiBunker;  // shown in levels 2 and 3
};
