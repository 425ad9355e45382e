/*
 * Moves one hour counter, TimeOfDay, and derives the light from it. Update adds the frame's hours,
 * lights the scene, starts a timed pause when the hour crosses 14 or 1, then checks the events.
 * The two fast-forward routines push the same counter on top of Update and finish by starting the
 * matching pause. isPaused stops Update's advance, while a non-empty pauseRoutine keeps Update
 * from starting another pause.
 */
#include "game/world/lighting_manager.h"

#include <cfenv>
#include <climits>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_settings.h"

using ember::Log;
using ember::NextFrame;
using ember::Routine;

namespace Melvar {
namespace {

// Brings an hour into one day: -22 becomes 2 and 25 becomes 1. A tiny negative value can round up
// to 24 itself, so callers must allow for that end.
float Wrap24(float v) { return std::clamp(v - std::floor(v / 24.0f) * 24.0f, 0.0f, 24.0f); }

/// Whether a clock running forward from `from` to `to` passed `target`. A pause
/// that snaps the hour back a little onto 14 or 1 is no wrap round the day.
bool PassedForward(float from, float to, float target) {
  // From 23.5 to 0.5 this is 1, a true wrap; from 14.1 back to 14 it is 23.9, which the limit
  // rejects. DidPassBoundary alone would take that for a trip through midnight.
  const float ahead = Wrap24(to - from);
  return ahead < 12 && LightingManager::DidPassBoundary(from, to, target);
}

/// Where t falls in the day: 0 night, 1 morning ramp, 2 midday, 3 afternoon ramp, -1 none.
int Phase(float t, glm::vec2 m, glm::vec2 a, float& k) {
  if (t < m.x || t > a.y) return 0;
  if (t >= m.x && t <= m.y) {
    k = std::clamp((t - m.x) / (m.y - m.x), 0.0f, 1.0f);
    return 1;
  }
  if (t > m.y && t < a.x) return 2;
  if (t >= a.x && t <= a.y) {
    k = std::clamp((t - a.x) / (a.y - a.x), 0.0f, 1.0f);
    return 3;
  }
  return -1;
}

}  // namespace

void LightingManager::Start() {
  normalSpeed = speed;
  if (IsDayCycleOn) TimeOfDay = RandomStartTime ? GetWorld().random.Range(0.0f, 24.0f) : std::fmod(StartTime, 24.0f);
  // Without this the first Update would compare with hour 0, and a start at 12 would count as
  // crossing 1 and jump to the night pause.
  prevTimeOfDay = TimeOfDay;
  if (IsEventsOn) ResetEvents();
  ReadRemoteLengths();
}

void LightingManager::Update() {
  if (!Preset) return;
  if (IsDayCycleOn && !isPaused)
    TimeOfDay = std::fmod(TimeOfDay + GetWorld().time.deltaTime / CycleDuration * speed, 24.0f);
  LightFor(TimeOfDay);
  // An id left behind by StopHeldPause also closes this test, so while a fast-forward that cut a
  // pause short is running, Update starts no pause of its own.
  if (!pauseRoutine && !isPaused) {
    if (DidPassBoundary(prevTimeOfDay, TimeOfDay, 14))
      pauseRoutine = StartRoutine(PauseRoutine(14, DayDuration));
    else if (DidPassBoundary(prevTimeOfDay, TimeOfDay, 1))
      pauseRoutine = StartRoutine(PauseRoutine(1, NightDuration));
  }
  if (IsEventsOn) CheckEvents();
  prevTimeOfDay = TimeOfDay;
}

void LightingManager::CheckEvents() {
  for (EventInfo& e : events) {
    // With Time 6 and a tolerance of 0.2 the event can fire from 5.8 to 6.2; executed keeps later
    // frames in that window from repeating it.
    if (std::abs(e.Time - TimeOfDay) <= eventsTolerance && !e.executed) {
      e.executed = true;
      for (auto& action : e.Event)
        if (action) action();
    }
  }
  // Re-arms once per pass: the first frame below ResetEventsTime sets the latch, which clears only
  // when the hour is above that time again.
  if (!DayCycleCompleted && TimeOfDay < ResetEventsTime) {
    DayCycleCompleted = true;
    ResetEvents();
    Log::Debug("Day completed + reset");
  } else if (TimeOfDay > ResetEventsTime) {
    DayCycleCompleted = false;
  }
}

void LightingManager::ResetEvents() {
  for (EventInfo& e : events) e.executed = false;
}

// The span excludes its start and includes its end: 13.9 to 14 passes 14, but 14 to 14.1 does not,
// so a clock released from a pause does not trigger it again. From 23.5 to 1.2 the span runs
// through midnight and passes 1.
bool LightingManager::DidPassBoundary(float prev, float curr, float boundary) {
  prev = Wrap24(prev);
  curr = Wrap24(curr);
  boundary = Wrap24(boundary);
  if (prev <= curr) return prev < boundary && boundary <= curr;
  return (prev < boundary && boundary < 24) || boundary <= curr;
}

int LightingManager::FastSpeed() const {
  const double product = static_cast<double>(FastForwardMultiplier) * normalSpeed;
  if (!std::isfinite(product)) return 1;
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(std::min(product, static_cast<double>(INT_MAX)));
  std::fesetround(previous);
  return std::max(1, static_cast<int>(rounded));
}

// FastSpeed works from normalSpeed, so one pause after another does not multiply the speed up.
Routine LightingManager::PauseRoutine(float stopTime, float PaueTime) {
  isPaused = true;
  TimeOfDay = stopTime;
  Log::Debug("LightingManager: Paused at {0} for {1} seconds.", stopTime, PaueTime);
  co_await ember::Seconds(PaueTime);
  isPaused = false;
  if (UseFastForward) {
    speed = FastSpeed();
    Log::Debug("LightingManager: Fast-forwarding with speed {0}.", speed);
  } else {
    speed = normalSpeed;
    Log::Debug("LightingManager: Resumed normal speed {0}.", speed);
  }
  pauseRoutine = {};
}

// Does not empty pauseRoutine, which Update reads as a pause still held. The stopped routine never
// reaches its own isPaused = false, so the callers that need a moving clock clear it.
void LightingManager::StopHeldPause() {
  if (pauseRoutine) StopRoutine(pauseRoutine);
}

void LightingManager::NightRoutine() {
  StopHeldPause();
  isPaused = false;
  // Both fast-forwards share this id, so starting one replaces the other and two never push the
  // clock together.
  if (forwardRoutine_) StopRoutine(forwardRoutine_);
  forwardRoutine_ = StartRoutine(NightRoutineSteps());
}

void LightingManager::Sleep() {
  StopHeldPause();
  isPaused = false;
  if (forwardRoutine_) StopRoutine(forwardRoutine_);
  forwardRoutine_ = StartRoutine(SleepRoutine());
}

bool LightingManager::StepForward(float target, int fast) {
  const float before = TimeOfDay;
  TimeOfDay = std::fmod(TimeOfDay + GetWorld().time.deltaTime / CycleDuration * fast, 24.0f);
  LightFor(TimeOfDay);
  return PassedForward(before, TimeOfDay, target);
}

// Both fast-forwards run the clock on through midnight from any hour, so the
// events on the way (nightfall, the daily re-arm, daybreak) all fire; only a
// clock already standing on the target hour arrives at once.
Routine LightingManager::NightRoutineSteps() {
  Log::Debug("LightingManager: NightRoutine started → skipping to night...");
  const int remembered = speed;
  const int fast = FastSpeed();
  float seen = TimeOfDay;
  // Exact comparison works here because a pause assigns the very value 1.
  while (TimeOfDay != 1) {
    // The frame's own advance (the clock is running) may cross the hour too.
    const bool crossedByFrame = PassedForward(seen, TimeOfDay, 1);
    if (crossedByFrame || StepForward(1, fast)) break;
    seen = TimeOfDay;
    co_await NextFrame();
  }
  TimeOfDay = 1;
  LightFor(1);
  Log::Debug("LightingManager: NightRoutine finished → night reached.");
  // Update may have started its own pause on the same crossing; it must be stopped before its id
  // is overwritten, or two pauses would run.
  StopHeldPause();
  pauseRoutine = StartRoutine(PauseRoutine(1, NightDuration));
  speed = remembered;
  forwardRoutine_ = {};
}

// Same course as NightRoutineSteps, toward 14. From hour 1 at the default speeds, Update's 24 and
// the fast 240 make 264 hours per 360 seconds, so 13 hours take about 18 seconds.
Routine LightingManager::SleepRoutine() {
  Log::Debug("LightingManager: Sleep started → skipping night...");
  const int remembered = speed;
  const int fast = FastSpeed();
  float seen = TimeOfDay;
  while (TimeOfDay != 14) {
    const bool crossedByFrame = PassedForward(seen, TimeOfDay, 14);
    if (crossedByFrame || StepForward(14, fast)) break;
    seen = TimeOfDay;
    co_await NextFrame();
  }
  TimeOfDay = 14;
  LightFor(14);
  Log::Debug("LightingManager: Sleep finished → morning reached.");
  StopHeldPause();
  pauseRoutine = StartRoutine(PauseRoutine(14, DayDuration));
  speed = remembered;
  forwardRoutine_ = {};
  GiveBackPlayer();
}

void LightingManager::PauseDayCycle() {
  isPaused = true;
  Log::Debug("LightingManager: Day cycle paused.");
}

void LightingManager::ResumeDayCycle() {
  isPaused = false;
  speed = normalSpeed;
  Log::Debug("LightingManager: Day cycle resumed.");
}

void LightingManager::StartDayCycleFromBeginning() {
  TimeOfDay = std::fmod(StartTime, 24.0f);
  isPaused = false;
  Log::Debug("LightingManager: Day cycle started from beginning.");
}

void LightingManager::CallMonsterFromNight() { Invoke(&LightingManager::RemoveMonster, NightDuration); }

void LightingManager::LightFor(float hours) {
  UpdateLighting(hours / 24.0f);
  if (IsMoonActive && MoonDirectionalLight) UpdateMoonLighting(hours / 24.0f);
}

void LightingManager::UpdateLighting(float t) {
  // A fast-forward still runs (a sleeper must wake) when the colours are missing.
  if (!Preset) return;
  auto& settings = GetWorld().Get<ember::RenderSettings>();
  settings.ambientColor = Preset->AmbientColor.Evaluate(t);
  settings.fogColor = Preset->FogColor.Evaluate(t);
  ember::Light* sun = SunDirectionalLight.Get();
  if (!sun) return;
  sun->color = Preset->DirectionalColor.Evaluate(t);
  ember::Transform& at = sun->Owner().transform;
  if (!sunHeading_) sunHeading_ = at.LocalEulerAngles();
  // The heading is read once: a pitch past 90 degrees reads back as a turned
  // heading, which would flip the sun round every other frame.
  const glm::vec3 h = *sunHeading_;
  // The angle is -90 at midnight, 0 at hour 6 and 90 at noon.
  at.SetEulerAngles(rotationAxis == RotationAxis::X ? glm::vec3(t * 360 - 90, h.y, h.z)
                                                    : glm::vec3(h.x, t * 360 - 90, h.z));
  float k = 0;
  const float s = shadowStrength;
  const glm::vec2 L = lightIntensity;
  // At hour 14, t is 0.583; with the default intervals k is 0.167, which gives intensity 0.833,
  // skybox 0.167 and shadow 0.833 of shadowStrength.
  switch (Phase(t, morningInterval, afterNoonInterval, k)) {
    case 0:
      intensity = L.x, skyboxParam = 1, _shadowStrength = 0;
      break;
    case 1:
      intensity = L.x + k * (L.y - L.x), skyboxParam = 1 - k, _shadowStrength = k * s;
      break;
    case 2:
      intensity = L.y, skyboxParam = 0, _shadowStrength = s;
      break;
    case 3:
      intensity = L.y + k * (L.x - L.y), skyboxParam = k, _shadowStrength = (1 - k) * s;
      break;
    default:
      break;
  }
  sun->intensity = intensity;
  if (IsShadowChangeOn) sun->shadowStrength = _shadowStrength;
  if (IsSkyBoxOn && skyboxMat) skyboxMat->SetFloat(customPropertyName, skyboxParam);
}

void LightingManager::UpdateMoonLighting(float t) {
  ember::Light& moon = *MoonDirectionalLight;
  float k = 0;
  const glm::vec2 Mi = MoonIntensity;
  const float ms = MoonShadowStrength;
  switch (Phase(t, morningInterval, afterNoonInterval, k)) {
    case 0:
      moon.intensity = Mi.y, moon.shadowStrength = ms;
      break;
    case 1:
      moon.intensity = Mi.y + k * (Mi.x - Mi.y), moon.shadowStrength = ms + k * (1 - ms);
      break;
    case 2:
      moon.intensity = Mi.x, moon.shadowStrength = 0;
      break;
    case 3:
      moon.intensity = Mi.x + k * (Mi.y - Mi.x), moon.shadowStrength = k * ms;
      break;
    default:
      break;
  }
  if (!IsMoonRotationOn) return;
  ember::Transform& at = moon.Owner().transform;
  if (!moonHeading_) moonHeading_ = at.LocalEulerAngles();
  const glm::vec3 h = *moonHeading_;
  // Half a turn from the sun's angle: 90 at midnight, when the sun is at -90.
  at.SetLocalEulerAngles(rotationAxis == RotationAxis::X ? glm::vec3(t * 360 + 90, h.y, h.z)
                                                         : glm::vec3(h.x, t * 360 + 90, h.z));
}

}  // namespace Melvar
