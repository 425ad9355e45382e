/*
 * Reports the button's state to the hub every frame, so ShotAk47Up repeats while nothing is
 * pressed.
 */
#include "game/gameplay/shooting.h"

#include "game/gameplay/game_manager.h"

void Shooting::Update() {
  GameManager* hub = GameManager::Instance.Get();
  if (!hub) return;
  if (IsPressed)
    hub->ShotAk47Down();
  else
    hub->ShotAk47Up();
}
