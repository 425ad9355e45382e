#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "game/world/lighting_preset.h"

namespace Melvar {

/// The world clock: keeps the hour, holds it at the day pause (hour 14) and the
/// night pause (hour 1), fires the day's timed events, fast-forwards to night or
/// through a sleep to the next afternoon, and lights the scene from the hour.
class LightingManager : public ember::Component {
 public:
  ember::Ref<ember::Light> SunDirectionalLight;
  std::shared_ptr<LightingPreset> Preset;  // required: without it the clock stands still
  RotationAxis rotationAxis = RotationAxis::X;
  bool IsDayCycleOn = true;
  bool RandomStartTime = false;
  float TimeOfDay = 12;                  // hours, in [0, 24)
  float StartTime = 12;                  // hours
  float CycleDuration = 360;             // game seconds in which the clock runs `speed` hours
  glm::vec2 morningInterval{0, 0.5f};    // day fractions of the morning ramp
  glm::vec2 afterNoonInterval{0.5f, 1};  // day fractions of the afternoon ramp
  glm::vec2 lightIntensity{0, 1};        // sun at night (x) and at midday (y)
  float intensity = 0;
  int speed = 24;           // hours per CycleDuration
  float DayDuration = 60;   // seconds held at hour 14
  float NightDuration = 6;  // seconds held at hour 1
  bool IsShadowChangeOn = false;
  float shadowStrength = 0.5f;
  float _shadowStrength = 0;
  bool IsSkyBoxOn = false;
  std::shared_ptr<ember::Material> skyboxMat;
  std::string customPropertyName;
  float skyboxParam = 0;
  bool IsMoonActive = false;
  ember::Ref<ember::Light> MoonDirectionalLight;
  bool IsMoonRotationOn = false;
  glm::vec2 MoonIntensity{0, 1};  // moon at midday (x) and at night (y)
  float MoonShadowStrength = 0.5f;
  bool IsEventsOn = false;
  std::vector<EventInfo> events;
  float ResetEventsTime = 0.1f;  // hours: below this the events are re-armed, once a day
  float eventsTolerance = 0.2f;  // hours
  bool DayCycleCompleted = false;
  bool UseFastForward = false;
  float FastForwardMultiplier = 10;
  bool isPaused = false;
  int normalSpeed = 0;
  ember::RoutineId pauseRoutine;  // the running pause; kept while a fast-forward that stopped it runs
  float prevTimeOfDay = 0;

  void Start() override;
  void Update() override;

  void NightRoutine();
  void Sleep();
  void PauseDayCycle();
  void ResumeDayCycle();
  void StartDayCycleFromBeginning();
  void CallNight();
  void CallMonsterFromNight();
  void NightWarningroutin();
  void RemoveMonster();
  void ResetEvents();

  void UpdateLighting(float timePercent);
  void UpdateMoonLighting(float timePercent);
  static bool DidPassBoundary(float prev, float curr, float boundary);
  /// FastForwardMultiplier times normalSpeed, rounded half to even, at least 1.
  int FastSpeed() const;

 private:
  ember::Routine PauseRoutine(float stopTime, float PaueTime);
  ember::Routine NightRoutineSteps();
  ember::Routine SleepRoutine();
  /// Runs the clock forward at the fast speed until it has passed `target`.
  bool StepForward(float target, int fast);
  void LightFor(float hours);
  void CheckEvents();
  void StopHeldPause();
  /// The hub's part of the clock (lighting_manager_hub.cpp).
  void ReadRemoteLengths();
  void GiveBackPlayer();
  std::optional<glm::vec3> sunHeading_, moonHeading_;  // degrees, read once
  ember::RoutineId forwardRoutine_;
};

}  // namespace Melvar
