#pragma once
#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace ember {
class AudioClip;
class Button;
class Image;
class Object;
class Text;
class Texture;
}  // namespace ember

/// Fields of GameManager: the crime-scene tools (magnifier, fast scanner,
/// flashlight, night-vision goggles) and the crime-scene HUD.
struct InvestigationFields {
  // The tool changer and the magnifier. Changer and HaveScanner live with the
  // other level-mode and interaction fields.
  ember::Ref<ember::Image> ChangeImg;
  std::shared_ptr<ember::Texture> Handimg, glassimg;
  ember::Ref<ember::Object> CurrentBloodStain;  // the stain offered for scanning
  ember::Ref<ember::Object> ScanBtn;

  // Fast scanner.
  bool IsFastScan = false;
  ember::Ref<ember::Button> FastScannerAdBtn;
  ember::Ref<ember::Object> FastScanTimer;
  ember::Ref<ember::Text> ScanTimer;
  float CurrentFastTime = 0;
  std::shared_ptr<ember::AudioClip> FSsound;

  // Flashlight.
  bool IsFlashLight = false;
  ember::Ref<ember::Button> FlashLightADBtn;
  ember::Ref<ember::Object> FlashLightTimerObj;
  ember::Ref<ember::Text> FlashLightTimetxt;
  float CurrentFlashTime = 0;

  // Night-vision goggles.
  ember::Ref<ember::Button> NightGoggleBtn;
  ember::Ref<ember::Object> NightVisionTimer;
  ember::Ref<ember::Text> NVCounter;
  float TimeForNightVision = 0;
  float currenttime = 0;
  std::shared_ptr<ember::AudioClip> NVSound;
  bool Goggle = false;
  bool IsNightVision = false;
  // Guards of the tools: a scan under way, a night-vision timer running.
  bool scanUnderWay = false;
  bool nightVisionTimed = false;

  // The crime-scene HUD and scene pieces the level controller switches.
  ember::Ref<ember::Object> Carai;  // the level's traffic
  ember::Ref<ember::Object> PutInInventoryButton;
  std::string Marker;    // the evidence-marker template
  int MarkerNumber = 0;  // the last marker's number
};
