#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ember {
class AudioClip;
class AudioSource;
class MeshRenderer;
}  // namespace ember

/// The thermometer at the checkpoint: held at a person for ScanningTime, it
/// turns red for an infection and green otherwise; yellow while at rest.
class ThermaMeter : public ember::Component {
 public:
  ember::Ref<ember::MeshRenderer> Meter;  // its material shows the result
  ember::Ref<ember::AudioSource> BeepSound;
  std::shared_ptr<ember::AudioClip> Finished;
  float ScanningTime = 2;  // seconds
  bool Checking = false;   // at the person, measuring
  ember::Ref<ember::Object> ScannImg;
  ember::Ref<ember::Object> OrigPos;  // its resting place

  void Start() override;
  void Update() override;
  void Red();
  void Yellow();
  void Green();
  void GoingBackOrigPos();
  void ResetScanFiller();
  ember::Routine StartScanning();
  ember::Routine FillScanBar();
  ember::Routine Reseting();
  bool Measuring() const { return static_cast<bool>(scanRoutine); }

 private:
  ember::RoutineId scanRoutine;
  ember::RoutineId fillRoutine;

  void SetColour(float r, float g, float b);
  void EndMeasuring();
};
