/*
 * Makes the button on its object unclickable for a given time, then a delayed call makes it
 * clickable again.
 */
#include "game/gameplay/disable_timer.h"

#include "engine/ui/button.h"

void DisableTimer::DisableFor(float time) {
  if (ember::Button* button = GetComponent<ember::Button>()) button->interactable = false;
  Invoke(&DisableTimer::EnableBnt, time);
}

void DisableTimer::EnableBnt() {
  if (ember::Button* button = GetComponent<ember::Button>()) button->interactable = true;
}
