#include "game/gameplay/player_data.h"

#include <algorithm>

#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"

namespace {

/// A stored index brought into the list's range (an old save may name an item that is gone).
int InRange(int index, size_t count) { return count == 0 ? 0 : std::clamp(index, 0, static_cast<int>(count) - 1); }

/// Swaps the model in use for entry i of `models`, keeping it shown if it was.
void Swap(ember::Ref<ember::Object>& inUse, const std::vector<ember::Ref<ember::Object>>& models, int i) {
  if (models.empty()) return;
  const ember::Ref<ember::Object>& next = models[InRange(i, models.size())];
  if (inUse && inUse->ActiveSelf()) {
    inUse->SetActive(false);
    inUse = next;
    if (inUse) inUse->SetActive(true);
  }
  inUse = next;
}

}  // namespace

void playerData::Start() {
  const ember::Prefs& prefs = GetWorld().Get<ember::Prefs>();
  if (!Axes.empty()) axe = Axes[InRange(prefs.GetInt("Axe"), Axes.size())];
  if (!Guns.empty()) HandWithGun = Guns[InRange(prefs.GetInt("Gun"), Guns.size())];
}

void playerData::EquipAXE(int i) { Swap(axe, Axes, i); }

void playerData::EquipGun(int i) { Swap(HandWithGun, Guns, i); }

void playerData::TurnOffAllItems() {
  for (const ember::Ref<ember::Object>& item : AllItemsInHands)
    if (item) item->SetActive(false);
  if (GameManager* hub = GameManager::Instance.Get()) {
    if (hub->GunBulletsCounter) hub->GunBulletsCounter->SetActive(false);
    if (hub->DropItemButton) hub->DropItemButton->SetActive(false);
  }
}
