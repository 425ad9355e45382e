/*
 * Turns logs into fire progress, levels and a safe area. LogsPuttedIn adds progress, levels up at
 * the top and restarts the one burn-down routine, which waits and then drains the progress frame
 * by frame until the fire goes out. Light and SetAreaStep bring flames, sound and area into line
 * with that state, and Start restores it from Prefs. FireParticle, SafeRadious and zoneParticle
 * are used unchecked and must be assigned; the progress and level displays may be empty.
 */
#include "game/world/camp_fire.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"

using ember::Prefs;

namespace {
constexpr const char* kLevel = "Campfire_Level";
constexpr const char* kScaleIndex = "Campfire_ScaleIndex";
constexpr const char* kLogs = "Campfire_Logs";
constexpr const char* kProgress = "Campfire_Progress";
constexpr const char* kPerLog = "Campfire_AddProgressPerLog";
constexpr const char* kRate = "Campfire_DecreaseRate";
}  // namespace

void CampFire::Start() {
  LoadCampfireData();
  // The level key stands for the whole save: without it the camp starts cold at level 1.
  if (!GetWorld().Get<Prefs>().HasKey(kLevel)) {
    currentScaleIndex = 0;
    currentLevel = 1;
    currentDecreaseRate = BaseDecreaseRate;
    currentAddProgressPerLog = BaseAddProgressPerLog;
    CurrentProgression = 0;
    logsInFire = 0;
    Light(false);
    SetAreaStep(false);
  }
  UpdateUI();
  if (TutorialRunning()) LevelUpEvent();
  // A restored fire gets the full wait again before it starts to drain.
  if (CurrentProgression > 0 && !decreaseRoutine) decreaseRoutine = StartRoutine(DecreaseProgressionRoutine());
}

void CampFire::LoadCampfireData() {
  const Prefs& prefs = GetWorld().Get<Prefs>();
  if (!prefs.HasKey(kLevel)) return;
  // What play cannot reach (an older camp, a damaged store) comes back into
  // range: a stored step outside the list, a level below the first, and a
  // progress or rate that is no number, which would leave logs unable to
  // raise the fire ever again.
  currentLevel = std::max(1, prefs.GetInt(kLevel, 1));
  // The inner max keeps the upper bound at 0 for an empty list; a bound of -1 below the lower one
  // would make clamp undefined.
  currentScaleIndex = std::clamp(prefs.GetInt(kScaleIndex, 0), 0, std::max(0, int(Scales.size()) - 1));
  logsInFire = prefs.GetInt(kLogs, 0);
  const float progress = prefs.GetFloat(kProgress, 0);
  // The finite test comes first because clamp passes a NaN through, every comparison with it being
  // false.
  CurrentProgression = std::isfinite(progress) ? std::clamp(progress, 0.0f, TotalProgression) : 0.0f;
  const float perLog = prefs.GetFloat(kPerLog, BaseAddProgressPerLog);
  currentAddProgressPerLog = std::isfinite(perLog) && perLog > 0 ? perLog : PerLogAt(currentLevel);
  const float rate = prefs.GetFloat(kRate, BaseDecreaseRate);
  currentDecreaseRate = std::isfinite(rate) && rate >= 0 ? rate : RateAt(currentLevel);
  UnlockChecks();
  const bool burning = CurrentProgression > 0;
  Light(burning);
  SetAreaStep(burning);
  UpdateUI();
}

void CampFire::SaveCampfireData() {
  Prefs& prefs = GetWorld().Get<Prefs>();
  prefs.SetInt(kLevel, currentLevel);
  prefs.SetInt(kScaleIndex, currentScaleIndex);
  prefs.SetInt(kLogs, logsInFire);
  prefs.SetFloat(kProgress, CurrentProgression);
  prefs.SetFloat(kPerLog, currentAddProgressPerLog);
  prefs.SetFloat(kRate, currentDecreaseRate);
  prefs.Save();
}

void CampFire::LogsPuttedIn() {
  ++logsInFire;
  if (!FireParticle->ActiveSelf()) Light(true);
  // Comes before LevelUp, whose growth tween starts from this size; called afterwards, it would
  // kill that tween.
  SetAreaStep(true);
  CurrentProgression = std::clamp(CurrentProgression + currentAddProgressPerLog, 0.0f, TotalProgression);
  // Progress above the top is lost: 95 plus 20 is cut to 100, and level 2 then begins at 40.
  if (CurrentProgression >= TotalProgression) LevelUp();
  UpdateUI();
  SaveCampfireData();
  RestartBurnDown();
}

void CampFire::LevelUp() {
  // At the last step the area stops growing, while the level below keeps rising.
  if (currentScaleIndex < int(Scales.size()) - 1) {
    ++currentScaleIndex;
    ember::Tweens::Scale(*SafeRadious, Scales[currentScaleIndex]->transform.LocalScale(), 0.5f);
  }
  zoneParticle->Play();
  ++currentLevel;
  ember::Log::Debug("✅ Safe area upgraded to Level {}", currentLevel);
  // Uses the level just reached: 40 at level 2, 30 at level 3, and 20 from level 4 on. It never
  // falls to 0, so the fire stays lit.
  CurrentProgression = std::max(20.0f, 50.0f - 10.0f * float(currentLevel - 1));
  currentAddProgressPerLog = PerLogAt(currentLevel);
  currentDecreaseRate = RateAt(currentLevel);
  UpdateUI();
  SaveCampfireData();
  LevelUpEvent();
  UnlockChecks();
}

// With a base of 20 a log gives 20, 10 and 5 at levels 1, 2 and 3.
float CampFire::PerLogAt(int level) const { return BaseAddProgressPerLog / std::exp2(float(level - 1)); }

// With a base of 1 the fire loses 1, 0.5 and 0.25 per second at levels 1, 2 and 3.
float CampFire::RateAt(int level) const { return BaseDecreaseRate * std::exp2(-float(level - 1)); }

// Goes through all levels reached, not just the newest, so it serves loading as well as levelling
// up. An empty list gives a last index of -1 and no pass.
void CampFire::UnlockChecks() {
  const int last = std::min(currentLevel, int(LevelUnlocks.size()) - 1);
  for (int i = 2; i <= last; ++i)
    if (LevelUnlocks[i]) LevelUnlocks[i]->SetActive(true);
}

void CampFire::UpdateUI() {
  if (ProgressionFiller) ProgressionFiller->fillAmount = CurrentProgression / TotalProgression;
  if (ProgressionText) {
    // nearbyint follows the thread's rounding mode, so it is set for this one call and put back.
    // Halves go to the even number: 42.5 shows 42 and 43.5 shows 44.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const int percent = static_cast<int>(std::nearbyint(CurrentProgression));
    std::fesetround(previous);
    ProgressionText->SetText(fmt::format("{}%", percent));
  }
  if (LevelText) LevelText->SetText(fmt::format("Level {}", currentLevel));
}

void CampFire::RestartBurnDown() {
  // Stopping the old routine gives each log a full wait and keeps two routines from draining at
  // once.
  if (decreaseRoutine) StopRoutine(decreaseRoutine);
  decreaseRoutine = StartRoutine(DecreaseProgressionRoutine());
}

ember::Routine CampFire::DecreaseProgressionRoutine() {
  isDecreasing = false;
  co_await ember::Seconds(WaitBeforeDecrease);
  isDecreasing = true;
  while (CurrentProgression > 0) {
    CurrentProgression =
        std::clamp(CurrentProgression - currentDecreaseRate * GetWorld().time.deltaTime, 0.0f, TotalProgression);
    UpdateUI();
    SaveCampfireData();
    if (CurrentProgression <= 0) {
      Light(false);
      SetAreaStep(false);
      logsInFire = 0;
      isDecreasing = false;
      CurrentProgression = 0;
      // Saved again because the save above still held the old log count.
      SaveCampfireData();
    }
    co_await ember::NextFrame();
  }
  // Forgets the finished routine, so the next log has nothing stale to stop.
  decreaseRoutine = {};
}

void CampFire::Light(bool on) {
  FireParticle->SetActive(on);
  if (auto* crackle = GetComponent<ember::AudioSource>()) {
    if (on)
      crackle->Play();
    else
      crackle->Stop();
  }
}

void CampFire::SetAreaStep(bool burning) {
  // A growth tween still running would overwrite the size set here.
  ember::Tweens::Kill(*SafeRadious);
  SafeRadious->transform.SetLocalScale(burning && !Scales.empty() ? Scales[currentScaleIndex]->transform.LocalScale()
                                                                  : glm::vec3(0));
}
