#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

class GameLevel;

namespace ember {
class Animator;
class AudioClip;
class Object;
class Text;
namespace kits {
class CarCamera;
class VehicleController;
}  // namespace kits
}  // namespace ember

/// Fields of GameManager: the level modes' progression (won and failed panels,
/// unlocks, coins, the mission picker, doors and the cut-scene HUD switch).
struct LevelProgressFields {
  std::vector<ember::Ref<ember::Object>> Levels;  // only the count is used
  ember::Ref<ember::Object> LevelCompletePnl, LevelFailePnl;
  ember::Ref<ember::Object> coinparent;            // where the coin animations are created
  std::string IncreaseCoinAnim, DecreaseCoinAnim;  // templates
  ember::Ref<ember::Object> MissionSeelection, MissionobjectivePnl;
  ember::Ref<ember::Text> MissionObjTxt, missionrewardtxt;
  std::vector<std::string> MissionObjectives;
  std::vector<int32_t> MissionRewards;
  ember::Ref<ember::Object> DriveBtn;
  ember::Ref<ember::Animator> currentAnim;  // the door in reach, set by its trigger zone
  ember::Ref<ember::Object> OpenWoodDoorBtn, OpenDoorBtn;
  ember::Ref<GameLevel> CurreentLevel;         // the garage level's controller
  ember::Ref<ember::Object> StartTalkingBbtn;  // shown by a start-talking zone
  int32_t talkCount = 0;                       // the next dealer line
  ember::Ref<ember::Object> CallButton;        // calls the police

  // The player's car.
  ember::Ref<ember::kits::VehicleController> PlayerCar;
  ember::Ref<ember::kits::CarCamera> Carcam;
  ember::Ref<ember::Object> RCCUi;                                   // the on-screen car controls
  float originalEngineTorque = 0;                                    // the car's torque when the player got in
  std::vector<std::shared_ptr<ember::AudioClip>> CarCollisionSOund;  // at least three
};
