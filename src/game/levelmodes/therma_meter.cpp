/*
 * Runs a reading from the Checking flag: Update starts the scan when the flag is up and cancels it
 * when the flag drops early. A finished reading colours the meter by the person's IsInfected, and
 * LevelHandler is told of half-infected people and of the tutorial's first reading steps. A set
 * scanRoutine means a reading is in progress, so every way out of a reading has to clear it.
 */
#include "game/levelmodes/therma_meter.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/ai_control.h"
#include "game/levelmodes/hand_tools.h"
#include "game/levelmodes/level_handler.h"

using namespace ember;

namespace {

void Show(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

LevelHandler* Level() { return GameManager::Instance ? GameManager::Instance->CLevel.Get() : nullptr; }

}  // namespace

/// The result colour is this thermometer's own: its material is copied
/// so the colour does not spread to whatever shares it.
void ThermaMeter::Start() {
  if (Meter && Meter->material) Meter->material = std::make_shared<Material>(*Meter->material);
}

void ThermaMeter::SetColour(float r, float g, float b) {
  if (Meter && Meter->material) Meter->material->color = Color(r, g, b, 1);
}

void ThermaMeter::Red() { SetColour(1, 0, 0); }
void ThermaMeter::Yellow() { SetColour(1, 0.92156863f, 0.015686275f); }
void ThermaMeter::Green() { SetColour(0, 1, 0); }

/// Taking it away from the person before the time is up cancels the reading.
void ThermaMeter::Update() {
  if (Checking && !scanRoutine) {
    scanRoutine = StartRoutine(StartScanning());
  } else if (!Checking && scanRoutine) {
    // The bar fill was started as a routine of its own, so it is stopped by its own id.
    StopRoutine(scanRoutine);
    StopRoutine(fillRoutine);
    scanRoutine = {};
    fillRoutine = {};
    if (BeepSound) BeepSound->Stop();
    Show(ScannImg, false);
    ResetScanFiller();
  }
}

Routine ThermaMeter::StartScanning() {
  GameManager& hub = *GameManager::Instance;
  if (BeepSound) BeepSound->Play();
  Show(ScannImg, true);
  Show(hub.ScanFillObj, true);
  if (hub.ScanFiller) hub.ScanFiller->fillAmount = 0;
  // Runs beside the wait below and lasts the same ScanningTime, so the bar is full about when the
  // result shows.
  fillRoutine = StartRoutine(FillScanBar());
  co_await Seconds(ScanningTime);
  // The flag can drop just before the wait ends, ahead of the next Update. No result is shown
  // then, but the clean-up below still runs.
  if (Checking) {
    if (BeepSound) BeepSound->Stop();
    Show(ScannImg, false);
    LevelHandler* level = Level();
    AiControl* person = level ? level->CurrentAi.Get() : nullptr;
    if (person) {
      // A half-infected person without IsInfected still reads green, but NoInfectionS is skipped
      // and PlayHalfInfectedtemp is called for him further down.
      if (person->IsInfected) {
        Red();
      } else {
        if (level->TutorialDone && !person->HalfInfected) hub.NoInfectionS();
        Green();
      }
    }
    if (BeepSound && Finished) BeepSound->PlayOneShot(Finished, 1.5f);
    if (person && person->HalfInfected) level->PlayHalfInfectedtemp();
    if (level && level->LevelNo == 2 && !level->TutorialDone) level->afterMeeter();
  }
  EndMeasuring();
  hub.CheckTempUp();
}

// Clearing scanRoutine allows the next reading; if Checking is still set, the next Update starts
// one.
void ThermaMeter::EndMeasuring() {
  if (fillRoutine) StopRoutine(fillRoutine);
  scanRoutine = {};
  fillRoutine = {};
  ResetScanFiller();
}

Routine ThermaMeter::FillScanBar() {
  Ref<Image> bar = GameManager::Instance->ScanFiller;
  // With a ScanningTime of 2, 0.5 s fills a quarter of the bar, and a last frame ending at 2.03 s
  // is clamped to 1. A time of 0 skips the loop, so nothing is divided by zero.
  for (float elapsed = 0; elapsed < ScanningTime;) {
    elapsed += GetWorld().time.deltaTime;
    if (bar) bar->fillAmount = std::clamp(elapsed / ScanningTime, 0.0f, 1.0f);
    co_await NextFrame();
  }
}

void ThermaMeter::GoingBackOrigPos() { StartRoutine(Reseting()); }

/// After a throw: back at its place, yellow, 3 s later.
Routine ThermaMeter::Reseting() {
  Show(ScannImg, false);
  co_await Seconds(3);
  Yellow();
  // Only the position is restored; the thermometer keeps the rotation it landed with.
  if (OrigPos) PlaceAt(Owner(), OrigPos->transform.Position(), GetTransform().Rotation());
  ResetScanFiller();
}

void ThermaMeter::ResetScanFiller() {
  GameManager* hub = GameManager::Instance.Get();
  if (!hub) return;
  if (hub->ScanFiller) hub->ScanFiller->fillAmount = 0;
  Show(hub->ScanFillObj, false);
}
