/*
 * Mirrors an inventory into widget slots and holds the player's look and pointer while the panel
 * is up. Start subscribes to inventory changes and to the start of cut-scenes, so the slots redraw
 * and the panel closes without being polled. Open notes in two flags whether it froze the
 * controller and freed the pointer, and Close undoes just those.
 */
#include "kits/firstperson/inventory_screen.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/firstperson/inventory.h"
#include "kits/firstperson/inventory_item.h"

namespace ember::kits {

void InventoryScreen::Start() {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].button) slots[i].button->onClick.AddListener([this, i] { SlotClicked(i); });
  if (inventory) {
    // The inventory listened to is kept apart from the public reference, so OnDestroy removes the
    // listener from the right one even if that reference was changed meanwhile.
    listened_ = inventory;
    listener_ = inventory->onChanged.AddListener([this] { Refresh(); });
  }
  // A cut-scene takes the screen over: the panel goes, and does not come back with the view.
  if (manager) {
    cutsceneFrom_ = manager;
    cutsceneListener_ = manager->onCutsceneStarted.AddListener([this] { Close(); });
  }
  // Open may have run before Start; the panel then stays up.
  if (panel && !open_) panel->SetActive(false);
  Refresh();
}

void InventoryScreen::OnDestroy() {
  if (listened_) listened_->onChanged.RemoveListener(listener_);
  if (cutsceneFrom_) cutsceneFrom_->onCutsceneStarted.RemoveListener(cutsceneListener_);
  if (freedPointer_) GetWorld().Get<Input>().RestorePointer();
}

void InventoryScreen::Open() {
  if (open_) return;
  open_ = true;
  Refresh();
  if (panel) panel->SetActive(true);
  // Only Free becomes Menu here, and Close turns only Menu back into Free, so a state set by
  // something else survives both.
  if (manager && manager->state == InteractionManager::State::Free) manager->state = InteractionManager::State::Menu;
  // A controller that is already frozen is left out of frozeLook_, so Close does not thaw what
  // another owner froze.
  if (manager && manager->controller && !manager->controller->Frozen()) {
    manager->controller->SetFrozen(true);
    frozeLook_ = true;
  }
  if (!freedPointer_) {
    freedPointer_ = true;
    GetWorld().Get<Input>().ReleasePointer();
  }
  onOpened.Invoke();
}

void InventoryScreen::Close() {
  if (!open_) return;
  open_ = false;
  if (panel) panel->SetActive(false);
  if (manager && manager->state == InteractionManager::State::Menu) manager->state = InteractionManager::State::Free;
  if (frozeLook_ && manager && manager->controller) manager->controller->SetFrozen(false);
  frozeLook_ = false;
  if (freedPointer_) {
    freedPointer_ = false;
    GetWorld().Get<Input>().RestorePointer();
  }
  onClosed.Invoke();
}

void InventoryScreen::Refresh() {
  const std::vector<InventoryItem*> items = inventory ? inventory->Items() : std::vector<InventoryItem*>{};
  for (size_t i = 0; i < slots.size(); ++i) {
    // Slots past the last item are blanked: with 3 items and 8 slots, indices 3 to 7 lose their
    // icon, label and click.
    const InventoryItem* item = i < items.size() ? items[i] : nullptr;
    Slot& slot = slots[i];
    if (slot.icon) {
      slot.icon->texture = item ? (item->icon ? item->icon : fallbackIcon) : nullptr;
      slot.icon->Owner().SetActive(item != nullptr);
    }
    if (slot.label) slot.label->SetText(item ? item->itemName : std::string());
    if (slot.button) slot.button->interactable = item != nullptr;
  }
  if (emptyNote) emptyNote->SetActive(items.empty());
}

void InventoryScreen::SlotClicked(size_t index) {
  if (!inventory || index >= inventory->Count()) return;
  // A refused item leaves the panel open, so the player can pick another or close it.
  if (inventory->TakeOut(index)) Close();
}

}  // namespace ember::kits
