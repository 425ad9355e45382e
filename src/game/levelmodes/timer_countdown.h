#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ember {
class Text;
}

/// The level countdown: counts down from each showing of its object; at
/// zero the level is lost. The last ten seconds flicker red and white.
class TimerCountdown : public ember::Component {
 public:
  int timeInMinutes = 1;
  ember::Ref<ember::Text> uiText;

  void OnEnable() override;
  void Update() override;
  void Pause();
  void Resume();
  float RemainingTime() const { return remainingTime; }
  bool IsRunning() const { return isRunning; }

 private:
  float remainingTime = 0;  // seconds
  bool isRunning = false;
  bool isFlickering = false;
  float flickerTimer = 0;
  float flickerSpeed = 0.3f;
};
