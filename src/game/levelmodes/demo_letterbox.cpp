/*
 * Slides two bars in and out through a small state machine. Awake finds the canvas and bars, Start
 * measures their resting places, and the move methods set a starting position and a state that
 * Update then advances each frame. If a piece is missing, found_ stays false and the moves, Update
 * and cancelLetterBox do nothing. Start has to run before the first move, because the home and
 * viewed positions are still zero until then.
 */
#include "game/levelmodes/demo_letterbox.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/game_manager.h"

using namespace ember;

namespace {
glm::vec3 At(const UiRect& bar) { return {bar.anchoredPosition, 0}; }
void ShowSlotButtons(bool on) {
  if (!GameManager::Instance) return;
  GameManager& hub = *GameManager::Instance;
  if (hub.ChangerBtn) hub.ChangerBtn->SetActive(on);
  if (hub.InventoryButton) hub.InventoryButton->SetActive(on);
}
}  // namespace

void DemoLetterbox::Awake() {
  if (Object* canvas = Owner().FindChild("MyCanvas")) {
    myCanvas = *canvas;
    if (Object* top = canvas->FindChild("TopBox")) topBox = top->GetComponent<UiRect>();
    if (Object* bottom = canvas->FindChild("BottomBox")) bottomBox = bottom->GetComponent<UiRect>();
  }
  found_ = myCanvas && topBox && bottomBox;
  if (!found_)
    Log::Error(
        "DemoLetterbox:: Could not find one of the letterbox canvas elements on object '{}'. Letterbox effect will not "
        "work as expected.",
        Owner().Name());
}

void DemoLetterbox::Start() {
  if (!found_) return;
  homePositionTop = At(*topBox);
  homePositionBottom = At(*bottomBox);
  viewedPositionTop = homePositionTop + glm::vec3(0, movementAmountInCanvasUnits, 0);
  viewedPositionBottom = homePositionBottom - glm::vec3(0, movementAmountInCanvasUnits, 0);
  // The default 125 units over 1 second gives a step of 125 units a second, or 2.5 units in a 0.02
  // s frame. The time must not be zero, as it is the divisor.
  transitionStepSize = {0, std::abs(homePositionTop.y - viewedPositionTop.y) / transitionTimeInSeconds, 0};
}

void DemoLetterbox::Place(UiRect& bar, const glm::vec3& position) { bar.anchoredPosition = glm::vec2(position); }

void DemoLetterbox::Update() {
  if (!found_) return;
  const glm::vec3 step = transitionStepSize * GetWorld().time.deltaTime;
  switch (currentLetterBoxState) {
    case eLetterBoxState::MOVING_IN:
      Place(*topBox, At(*topBox) + step);
      Place(*bottomBox, At(*bottomBox) - step);
      // Only the top bar is tested, since both bars travel the same distance at the same speed.
      // Snapping both to their final places removes the overshoot of the last step: from home y
      // -50 the bar may reach 76 and is set back to 75.
      if (topBox->anchoredPosition.y >= viewedPositionTop.y) {
        Place(*topBox, viewedPositionTop);
        Place(*bottomBox, viewedPositionBottom);
        currentLetterBoxState = eLetterBoxState::IN;
      }
      break;
    case eLetterBoxState::MOVING_OUT:
      Place(*topBox, At(*topBox) - step);
      Place(*bottomBox, At(*bottomBox) + step);
      if (topBox->anchoredPosition.y <= homePositionTop.y) {
        Place(*topBox, homePositionTop);
        Place(*bottomBox, homePositionBottom);
        cancelLetterBox();
      }
      break;
    case eLetterBoxState::OUT:
    case eLetterBoxState::IN:
      break;
  }
}

void DemoLetterbox::ShowLetterboxTemporarily(float duration) { StartRoutine(LetterboxSequence(duration)); }

// The wait counts from the start of the slide in, so with a duration of 3 and a 1 second
// transition the bars rest in view for about 2 seconds. The buttons return as the slide out
// begins, not when it ends.
Routine DemoLetterbox::LetterboxSequence(float duration) {
  Log::Info("works from here");
  ShowSlotButtons(false);
  moveInLetterBox();
  co_await Seconds(duration);
  moveOutLetterBox();
  ShowSlotButtons(true);
}

// Starts from home whatever the current state, so a call during a slide restarts it.
void DemoLetterbox::moveInLetterBox() {
  if (!found_) return;
  myCanvas->SetActive(true);
  topBox->Owner().SetActive(true);
  bottomBox->Owner().SetActive(true);
  Place(*topBox, homePositionTop);
  Place(*bottomBox, homePositionBottom);
  currentLetterBoxState = eLetterBoxState::MOVING_IN;
}

void DemoLetterbox::moveOutLetterBox() {
  if (!found_) return;
  myCanvas->SetActive(true);
  topBox->Owner().SetActive(true);
  bottomBox->Owner().SetActive(true);
  Place(*topBox, viewedPositionTop);
  Place(*bottomBox, viewedPositionBottom);
  currentLetterBoxState = eLetterBoxState::MOVING_OUT;
}

// Also the normal end of a slide out: Update calls it once the bars are home.
void DemoLetterbox::cancelLetterBox() {
  if (!found_) return;
  myCanvas->SetActive(false);
  topBox->Owner().SetActive(false);
  bottomBox->Owner().SetActive(false);
  currentLetterBoxState = eLetterBoxState::OUT;
}
