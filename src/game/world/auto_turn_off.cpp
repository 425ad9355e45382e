/*
 * Runs one timer routine per showing, from the optional fade in through the wait and fade out to
 * switching off or destroying its object.
 */
#include "game/world/auto_turn_off.h"

#include "engine/animation/tweens.h"
#include "engine/core/world.h"

void AutoTurnOff::OnEnable() {
  if (IsFadeScreen) {
    img = GetComponent<ember::Image>();
    if (img) img->color.a = 0;
  }
  timer_ = StartRoutine(Timer());
}

void AutoTurnOff::OnDisable() {
  if (timer_) StopRoutine(timer_);
  timer_ = {};
}

ember::Routine AutoTurnOff::Timer() {
  auto fade = [this](float to, float seconds) {
    ember::Image* image = img.Get();
    return ember::Tweens::Fade(
        *image, &image->color, [image] { return image->color.a; }, [image](float a) { image->color.a = a; }, to,
        seconds);
  };
  if (IsFadeScreen && img) {
    ember::Tween in = fade(1, 0.3f);
    co_await in.WaitForCompletion();
  }
  co_await ember::Seconds(TimerToTurnOff);
  if (IsFadeScreen && img) {
    ember::Tween out = fade(0, 1);
    co_await out.WaitForCompletion();
  }
  // Cleared before the object goes, since OnDisable would otherwise try to stop this routine from
  // within itself.
  timer_ = {};
  if (destroy)
    GetWorld().Destroy(Owner());
  else
    Owner().SetActive(false);
}
