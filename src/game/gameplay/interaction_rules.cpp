#include "game/gameplay/interaction_rules.h"

#include "engine/physics/collider.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_ui.h"
#include "game/world/camp_fire.h"
#include "kits/firstperson/interactable.h"

using namespace ember;
using Frame = kits::InteractionManager::Frame;

namespace {

constexpr const char* kGamePlay = "GamePlay";
const char* const kNeedHand = "You Need Hand to Interact with the Object";

void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}

/// The kit's hand: it picks nothing up into its own hand, so it always holds nothing.
bool HandHolds() { return false; }

/// At the end of a kit cut-scene the camera changer's and inventory's buttons come back.
void ShowSlotButtons() {
  GameManager* hub = GameManager::Instance.Get();
  if (!hub) return;
  if (hub->ChangerBtn) hub->ChangerBtn->SetActive(true);
  if (hub->InventoryButton) hub->InventoryButton->SetActive(true);
}

}  // namespace

void InteractionRules::OnEnable() {
  hooked_ = manager;
  if (!hooked_) return;
  hooked_->allow = [this](const Frame& frame, kits::Interactable& aimed) { return Allow(frame, aimed); };
  listener_ = hooked_->afterRay.AddListener([this](const Frame& frame) { AfterRay(frame); });
  cutsceneListener_ = hooked_->onCutsceneEnded.AddListener([] { ShowSlotButtons(); });
}

void InteractionRules::OnDisable() {
  if (!hooked_) return;
  hooked_->allow = nullptr;
  hooked_->afterRay.RemoveListener(listener_);
  hooked_->onCutsceneEnded.RemoveListener(cutsceneListener_);
  hooked_ = nullptr;
}

bool InteractionRules::Allow(const Frame&, kits::Interactable&) const {
  const GameManager* hub = GameManager::Instance.Get();
  // With the magnifier in hand nothing can be used.
  return !HandHolds() && !(hub && hub->HaveScanner);
}

void InteractionRules::AfterRay(const Frame& frame) {
  GameManager* hub = GameManager::Instance.Get();
  if (!hub) return;
  const bool gamePlay = GetWorld().ActiveSceneName() == kGamePlay;
  if (gamePlay) hub->HoldingObj = HandHolds();
  const kits::InteractionManager& kit = *manager;
  if (kit.state == kits::InteractionManager::State::Free) {
    // The put-in-fire button: aiming at the campfire with an empty hand, close enough.
    // A fire without a campfire leaves the button as it is.
    const Object* aimedAt = frame.hit ? &frame.hit->collider->Owner() : nullptr;
    if (aimedAt && aimedAt->CompareTag("Fire") && !HandHolds()) {
      if (const CampFire* fire = aimedAt->GetComponentInParent<CampFire>()) {
        if (frame.distance < fire->InteractionRange)
          hub->CheckPutInFireButton();
        else
          Show(hub->PutInFireBtn, false);
      }
    } else {
      Show(hub->PutInFireBtn, false);
    }
    // The interaction label.
    if (hub->Pu) {
      if (frame.aimed && hub->HaveScanner && !HandHolds())
        hub->Pu->EnableInteraction(kNeedHand, 1, 0, 0, 1);
      else
        hub->Pu->DisableInteraction();
    }
  }
  // The interact button follows the current interactable.
  if (kit.Current())
    Show(hub->InteractButton, !gamePlay || !hub->HoldingObj);
  else
    Show(hub->InteractButton, false);
}
