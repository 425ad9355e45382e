/*
 * Switches the scanner's beam with its in-use flag and sends the scanner home after a delay.
 */
#include "game/levelmodes/cloth_scaner.h"

#include "engine/core/world.h"
#include "game/levelmodes/hand_tools.h"

using namespace ember;

void ClothScaner::ActivateScanner() {
  if (Render) Render->SetActive(true);
  IsActive = true;
}

void ClothScaner::DeactivateScanner() {
  if (Render) Render->SetActive(false);
  IsActive = false;
  StartRoutine(OrignalPos());
}

Routine ClothScaner::OrignalPos() {
  co_await Seconds(3);
  // Taken up again during the wait, the scanner must not be pulled from the hand.
  if (IsActive || !OrigPos) co_return;
  PlaceAt(Owner(), OrigPos->transform.Position(), OrigPos->transform.Rotation());
}
