/*
 * Counts the remaining time down each frame, shows it as minutes and seconds, and reports the loss
 * to GameManager when it runs out. Pause and Resume only switch isRunning, so the time left
 * survives a pause, while a new showing resets it.
 */
#include "game/levelmodes/timer_countdown.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"

using namespace ember;

namespace {
const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
}  // namespace

/// Each showing of the countdown starts it again from the full time.
void TimerCountdown::OnEnable() {
  isRunning = true;
  isFlickering = false;
  flickerTimer = 0;
  remainingTime = static_cast<float>(timeInMinutes) * 60;
  if (uiText) uiText->color = kWhite;
}

void TimerCountdown::Update() {
  if (!isRunning) return;
  if (remainingTime <= 0) {
    // Cleared first, so the loss is reported once and not again on each later frame.
    isRunning = false;
    if (uiText) {
      uiText->SetText("00:00");
      uiText->color = kRed;
      GameManager::Instance->FailtheGame(0.2f);
    }
    return;
  }
  const float dt = GetWorld().time.deltaTime;
  remainingTime -= dt;
  // The last frame can take the time below zero, which must not be shown. Both parts round down,
  // so 61.5 s reads 01:01.
  const float shown = std::max(remainingTime, 0.0f);
  const int minutes = static_cast<int>(std::floor(shown / 60));
  const int seconds = static_cast<int>(std::floor(std::fmod(shown, 60.0f)));
  if (uiText) uiText->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
  if (remainingTime <= 10) isFlickering = true;
  if (!isFlickering || !uiText) return;
  flickerTimer += dt;
  // The colour swaps about every 0.3 s, starting from white to red.
  if (flickerTimer >= flickerSpeed) {
    flickerTimer = 0;
    uiText->color = uiText->color == kRed ? kWhite : kRed;
  }
}

void TimerCountdown::Pause() { isRunning = false; }
void TimerCountdown::Resume() { isRunning = true; }
