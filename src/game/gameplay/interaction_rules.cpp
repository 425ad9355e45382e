#include "game/gameplay/interaction_rules.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_ui.h"
#include "game/gameplay/put_in_inventory_eveent.h"
#include "game/world/camp_fire.h"
#include "kits/firstperson/hand.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/inventory.h"
#include "kits/firstperson/inventory_item.h"

using namespace ember;
using Frame = kits::InteractionManager::Frame;

namespace {

constexpr const char* kGamePlay = "GamePlay";
const char* const kNeedHand = "You Need Hand to Interact with the Object";
const char* const kEmptyHand = "You Need To Empty Your Hand To Interact with this Object";

void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}

/// Whether the kit's hand holds an object (docking included).
bool HandHolds(const kits::InteractionManager& kit) { return kit.hand && kit.hand->Held(); }
/// Examining or docking: the rules that aim at things stand aside.
bool HandBusy(const kits::InteractionManager& kit) { return !kit.HandFree(); }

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
  putBackListener_ = hooked_->onPuttingBack.AddListener([](kits::PutBackPlace&) { Log::Info("WE  PUT IT NOW"); });
  if (hooked_->inventory) {
    storedFrom_ = hooked_->inventory;
    storedListener_ = storedFrom_->onStored.AddListener([](kits::InventoryItem& item) {
      if (auto* event = item.GetComponent<PutInInventoryEveent>()) event->PutInInventoryEvent.Invoke();
    });
  }
}

void InteractionRules::OnDisable() {
  if (!hooked_) return;
  hooked_->allow = nullptr;
  hooked_->afterRay.RemoveListener(listener_);
  hooked_->onCutsceneEnded.RemoveListener(cutsceneListener_);
  hooked_->onPuttingBack.RemoveListener(putBackListener_);
  if (storedFrom_) storedFrom_->onStored.RemoveListener(storedListener_);
  storedFrom_ = nullptr;
  hooked_ = nullptr;
}

bool InteractionRules::Allow(const Frame&, kits::Interactable&) const {
  const GameManager* hub = GameManager::Instance.Get();
  // With something in hand, or the magnifier, nothing can be used.
  return !(manager && HandHolds(*manager)) && !(hub && hub->HaveScanner);
}

bool InteractionRules::PutInInventoryClick() {
  if (!manager) return false;
  const GameManager* hub = GameManager::Instance.Get();
  // Where the flag does not follow the hand, the aimed item goes in before the held one.
  return manager->PutInInventory(hub && !hub->HoldingObj);
}

void InteractionRules::AfterRay(const Frame& frame) {
  GameManager* hub = GameManager::Instance.Get();
  if (!hub) return;
  const bool gamePlay = GetWorld().ActiveSceneName() == kGamePlay;
  const kits::InteractionManager& kit = *manager;
  if (gamePlay) hub->HoldingObj = HandHolds(kit);
  const bool holds = HandHolds(kit), busy = HandBusy(kit);
  if (kit.state == kits::InteractionManager::State::Free) {
    // The put-in-fire button: aiming at the campfire with an empty hand, close enough.
    // A fire without a campfire leaves the button as it is.
    const Object* aimedAt = frame.hit ? &frame.hit->collider->Owner() : nullptr;
    if (!busy && aimedAt && aimedAt->CompareTag("Fire") && !holds) {
      if (const CampFire* fire = aimedAt->GetComponentInParent<CampFire>()) {
        if (frame.distance < fire->InteractionRange)
          hub->CheckPutInFireButton();
        else
          Show(hub->PutInFireBtn, false);
      }
    } else {
      Show(hub->PutInFireBtn, false);
    }
    // The put-back button follows the put-back ray whenever it looked.
    if (frame.lookedForPutBack) Show(hub->PutBackBtn, frame.putBack != nullptr);
    // The interaction label: the magnifier needs the hand free of it, a held object
    // needs putting down first.
    if (hub->Pu) {
      const bool aiming = !busy && frame.aimed;
      if (aiming && hub->HaveScanner && !holds)
        hub->Pu->EnableInteraction(kNeedHand, 1, 0, 0, 1);
      else if (aiming && !hub->HaveScanner && holds)
        hub->Pu->EnableInteraction(kEmptyHand, 1, 0, 0, 1);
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
