/*
 * Drives the rating and loading dialogs, which stop game time while they are open. In the rating
 * dialog, starsClicked stores the choice and rateInStoreClicked acts on it; both ways out end in
 * laterBtnClicked, which restarts time and removes the dialog.
 */
#include "game/services/rate_dialog.h"

#include <charconv>

#include "engine/core/world.h"
#include "engine/ui/selectable.h"
#include "game/services/ad_constants.h"
#include "game/services/ad_controller.h"
#include "game/services/inapp_review_manager.h"

using namespace ember;

void NativeAndroidRateDialogListener::Start() {
  GetWorld().time.timeScale = 0;
  if (rateButton) rateButton->interactable = false;
  if (title) title->SetText("Enjoying " + productName);
}

// The star's object name carries its zero-based position. The name "3" fills stars 0 to 3, four in
// all, and reaches the threshold of 3 that opens the final panel. A name that does not begin with
// a number changes nothing.
void NativeAndroidRateDialogListener::starsClicked(Object& star) {
  const std::string& name = star.Name();
  int chosen = 0;
  if (std::from_chars(name.data(), name.data() + name.size(), chosen).ec != std::errc()) return;
  index = chosen;
  for (size_t i = 0; i < stars.size(); ++i) {
    if (!stars[i]) continue;
    const bool filled = static_cast<int>(i) <= index;
    stars[i]->icon = filled ? Icon::Star : Icon::StarOutline;
    stars[i]->color = filled ? activeStar : passiveStar;
  }
  if (rateButton) rateButton->interactable = true;
  if (index >= 3 && finalPanel) finalPanel->SetActive(true);
}

// Four or more stars start the review flow and record the rating; fewer just close the dialog.
void NativeAndroidRateDialogListener::rateInStoreClicked() {
  if (index >= 3) {
    AdConstants::resumeFromAds = true;
    if (AdController::instance && AdController::instance->iapInstance)
      AdController::instance->iapInstance->showRateMenu();
    AdConstants::userHasRatedApp();
  }
  laterBtnClicked();
}

void NativeAndroidRateDialogListener::laterBtnClicked() {
  GetWorld().time.timeScale = 1;
  GetWorld().Destroy(Owner());
}

void IOSRateMenuSupportManager::Start() {
  GetWorld().time.timeScale = 0;
  if (txt_Loading) txt_Loading->SetActive(true);
  if (txt_Ok) txt_Ok->SetActive(false);
}

void IOSRateMenuSupportManager::Update() {
  // Set again every frame, so time stays stopped even if other code restarts it while this menu is
  // open.
  GetWorld().time.timeScale = 0;
  if (timer < 0) return;
  // Uses unscaled time because the scaled step is zero while paused. The factor shortens the wait:
  // a timer of 6 runs out in about 5 seconds. Once below zero it also marks the switch to the OK
  // text as done.
  timer -= 1.2f * GetWorld().time.unscaledDeltaTime;
  if (timer < 0) {
    if (txt_Loading) txt_Loading->SetActive(false);
    if (txt_Ok) txt_Ok->SetActive(true);
  }
}

void IOSRateMenuSupportManager::okButtonCLicked() {
  GetWorld().time.timeScale = 1;
  GetWorld().Destroy(Owner());
}

// Climbs to the topmost parent, so the whole hierarchy is removed and not just this object.
void InAppLoadingMenu::destroyMe() {
  Object* root = &Owner();
  while (root->Parent()) root = root->Parent();
  GetWorld().Destroy(*root);
}
