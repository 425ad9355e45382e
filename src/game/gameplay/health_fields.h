#pragma once

/// Fields of GameManager: health, hunger, death and revive.
struct HealthFields {
  float TotalHealth = 100;
  float CurrentHealth = 100;
  float TotalHunger = 100;
  float CurrentHunger = 100;
  float HungerDecreasePercent = 10;
  float HungerDecreaseInterval = 30;  // seconds of game time
  float duration = 10;                // seconds of the revive countdown
};
