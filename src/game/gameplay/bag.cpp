/*
 * Keeps the metal, logs and flesh the player carries, both in memory and in the preference store.
 * Metal sits in ItemsInsideBag with one entry per kind, and its total is repeated under "Iron";
 * PutInBag, DropItem and RemoveItemsFromBag change both, then write the list with SaveBagData.
 * LoadBagData rebuilds the list from that text and makes the total agree with it. Logs and flesh
 * are plain counters beside their keys "Woods" and "Flesh". Labels and buttons follow the counts,
 * and what is in hand is put away when it runs out.
 */
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/store.h"

using namespace ember;

namespace {

// More than play could gather in a lifetime: a stack beyond it is not from play.
constexpr int kMostInAStack = 100000;

void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

void Show(const Ref<Text>& label, int value) {
  if (label) label->SetText(std::to_string(value));
}

/// A whole decimal integer, or nothing.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit, so the end test is what refuses
  // "12x". A number too large for int comes back as an error.
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

template <class F>
void ForEachPart(std::string_view text, char separator, F&& f) {
  size_t start = 0;
  // Empty parts are passed over: "3:2,,5:1" yields "3:2" and "5:1". After the last part, start
  // lands one past the size and ends the loop. The views handed to f point into text and must not
  // be kept longer than it.
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) f(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

const BagItemKind* GameManager::FindItemKind(int idx) const {
  // The result points into the catalogue itself, so it is valid just as long as itemsCanBePicked
  // is not changed.
  for (const BagItemKind& kind : itemsCanBePicked)
    if (kind.idx == idx) return &kind;
  return nullptr;
}

void GameManager::ShowBagCount() {
  // Five pieces of one kind and one of another show as 2.
  TotalItemsInBag = static_cast<int>(ItemsInsideBag.size());
  Show(ItemsInBagCounter, TotalItemsInBag);
}

void GameManager::LoadBagData() {
  ItemsInsideBag.clear();
  PickupOrder.clear();
  Prefs& store = Store(*this);
  // A part that is not two whole numbers joined by ':', holds no pieces or
  // names no known kind is skipped; the rest of the bag still loads.
  int held = 0;
  // For example "3:12,4:x" loads twelve pieces of kind 3, if the catalogue has it, and held ends
  // at 12.
  if (store.HasKey("BagStacks"))
    ForEachPart(store.GetString("BagStacks"), ',', [&](std::string_view part) {
      const size_t colon = part.find(':');
      if (colon == std::string_view::npos) return;
      const auto idx = ParseInt(part.substr(0, colon));
      const auto count = ParseInt(part.substr(colon + 1));
      if (!idx || !count || *count <= 0 || *count > kMostInAStack) return;
      if (const BagItemKind* kind = FindItemKind(*idx)) {
        ItemsInsideBag.push_back({*idx, kind->itemName, *count});
        held += *count;
      }
    });
  // The metal on record is what the bag holds; a save where the two differ
  // was not written by play, and the bag is the one the player can see.
  if (store.GetInt("Iron") != held) {
    Log::Warning("the save's metal ({}) differs from what its bag holds ({}); the bag counts", store.GetInt("Iron"),
                 held);
    store.SetInt("Iron", held);
  }
  if (store.HasKey("BagOrder"))
    ForEachPart(store.GetString("BagOrder"), ',', [&](std::string_view part) {
      if (const auto idx = ParseInt(part)) PickupOrder.push_back(*idx);
    });
  ShowBagCount();
  if (TotalItemsInBag > 0) {
    SetActive(BagEquipBtn, true);
  } else {
    SetActive(BagEquipBtn, false);
    SetActive(DropItemButton, false);
  }
}

void GameManager::SaveBagData() {
  std::string stacks;
  // Writes the form LoadBagData reads, such as "3:12,5:1". The order of entries is kept because
  // the last one is the first to be taken.
  for (const BagItem& item : ItemsInsideBag)
    stacks += (stacks.empty() ? "" : ",") + std::to_string(item.idx) + ":" + std::to_string(item.stackCount);
  std::string order;
  for (int idx : PickupOrder) order += (order.empty() ? "" : ",") + std::to_string(idx);
  Prefs& store = Store(*this);
  store.SetString("BagStacks", stacks);
  store.SetString("BagOrder", order);
  store.Save();
}

int GameManager::GetBagItemCount() const { return Store(*this).GetInt("Iron"); }

void GameManager::PutInBag(const BagItem& item, Object& picked) {
  // An unknown kind is refused before anything changes, so the object stays in the world and the
  // bag holds just kinds that LoadBagData will accept.
  if (!FindItemKind(item.idx)) return;
  PlayEffect(PickIronSound, 1.5f);
  BagItem* entry = nullptr;
  // A repeated kind grows where it stands and does not move to the back. Picking A, B and A again
  // gives A:2, B:1, and DropItem then takes B.
  for (BagItem& existing : ItemsInsideBag)
    if (existing.idx == item.idx) {
      entry = &existing;
      break;
    }
  if (entry)
    ++entry->stackCount;
  else
    ItemsInsideBag.push_back({item.idx, item.itemName, 1});
  PickupOrder.push_back(item.idx);
  Prefs& store = Store(*this);
  store.SetInt("Iron", store.GetInt("Iron") + 1);
  store.Save();
  SaveBagData();
  // Reads its figures from the store, so it has to come after the new "Iron" is written.
  UpdateInventoryStock();
  GetWorld().Destroy(picked);
  ShowBagCount();
  SetActive(BagEquipBtn, TotalItemsInBag > 0);
  // The old value is compared, so this fires on the second metal pick of the tutorial; with the
  // wood, two pieces are what the axe costs. Picks outside the tutorial are not counted.
  if (CraftingTutorial && ironpickcount++ == 1) {
    ShowObjectiveePanalWithTxt("Craft your Axe Open The Crafting Menu");
    if (levelManager && levelManager->CraftingTable) SetOutline(*levelManager->CraftingTable, true);
    SetArrow(4, false);
    SetArrow(5, true);
  }
}

void GameManager::DropItem() {
  if (ItemsInsideBag.empty()) {
    Log::Info("Bag is empty!");
    return;
  }
  PlayEffect(PickIronSound, 1.5f);
  BagItem& last = ItemsInsideBag.back();
  if (const BagItemKind* kind = FindItemKind(last.idx); kind && GetWorld().templates.Has(kind->templateName)) {
    Object& copy = GetWorld().Instantiate(kind->templateName);
    if (Object* drop = DropPoint()) copy.transform.SetPosition(drop->transform.Position());
  }
  // The reference into the list is dead once the entry is popped, so the copy is made from it
  // first.
  if (--last.stackCount <= 0) ItemsInsideBag.pop_back();
  Prefs& store = Store(*this);
  store.SetInt("Iron", std::max(0, store.GetInt("Iron") - 1));
  store.Save();
  SaveBagData();
  ShowBagCount();
  if (TotalItemsInBag > 0) {
    SetActive(BagEquipBtn, true);
    SetActive(DropItemButton, true);
  } else {
    SetActive(BagEquipBtn, false);
    SetActive(DropItemButton, false);
    if (BagInHand()) PutAwayBag();
  }
}

void GameManager::RemoveItemsFromBag(int numberToRemove) {
  Prefs& store = Store(*this);
  const int iron = store.GetInt("Iron");
  // A removal larger than the stored total is refused whole, leaving the bag and the key as they
  // were.
  if (iron < numberToRemove) {
    Log::Warning("❌ Cannot remove {} items — only {} in bag!", numberToRemove, iron);
    return;
  }
  int remaining = numberToRemove;
  while (remaining > 0 && !ItemsInsideBag.empty()) {
    BagItem& last = ItemsInsideBag.back();
    // Takes from the back across entries: removing 4 from A:3, B:2 pops B, leaves 2 to take and
    // cuts A to 1. The strict comparison sends an exactly used-up stack to the pop below, so no
    // entry stays at 0.
    if (remaining < last.stackCount) {
      last.stackCount -= remaining;
      break;
    }
    remaining -= last.stackCount;
    ItemsInsideBag.pop_back();
  }
  store.SetInt("Iron", std::max(0, iron - numberToRemove));
  store.Save();
  SaveBagData();
  ShowBagCount();
  if (ItemsInsideBag.empty()) {
    SetActive(BagEquipBtn, false);
    SetActive(DropItemButton, false);
    if (BagInHand()) PutAwayBag();
    if (LogsInHand()) RaiseOrLowerLogs();
  } else {
    SetActive(BagEquipBtn, true);
    SetActive(DropItemButton, true);
  }
  Log::Info("✅ Removed {} items from bag. {} unique items remain.", numberToRemove, ItemsInsideBag.size());
}

void GameManager::UpdateInventoryStock() {
  Prefs& store = Store(*this);
  Log::Debug("{}this is the wood current", store.GetInt("Woods"));
  // The store is the source here and the fields are overwritten, including the log count below.
  // Callers must write their change to the store first or it is lost from the fields.
  WoodInCrafting = store.GetInt("Woods");
  IronInCrafting = store.GetInt("Iron");
  Show(MyWood, WoodInCrafting);
  Show(MyIron, IronInCrafting);
  TotalLogsInInventory = WoodInCrafting;
  Show(LogCounter, TotalLogsInInventory);
}

void GameManager::PickLog(Object& g) {
  PlayEffect(LogPickSound, 1.3f);
  GetWorld().Destroy(g);
  ++TotalLogsInInventory;
  SetActive(LogToggleBtn, true);
  Show(LogCounter, TotalLogsInInventory);
  Prefs& store = Store(*this);
  store.SetInt("Woods", store.GetInt("Woods") + 1);
  UpdateInventoryStock();
  // Raises the logs when they are not yet in hand; without the test a further pick would call the
  // toggle again and lower them.
  if (!LogsInHand()) RaiseOrLowerLogs();
  if (IsTutorial && TotalLogsInInventory > 2) {
    SetArrow(0, false);
    SetArrow(1, true);
    ShowObjectiveePanalWithTxt("Put the Logs into the Fire");
  }
  // The old value is compared, so the arrow appears on the third log picked during the crafting
  // tutorial.
  if (CraftingTutorial && PickCount++ == 2) SetArrow(4, true);
}

void GameManager::PickFlesh(Object& g) {
  GetWorld().Destroy(g);
  PlayEffect(FleshPicksound, 1.2f);
  SetActive(FleshToggleBtn, true);
  ++TotalFleshInInventory;
  Show(FleshCounter, TotalFleshInInventory);
  Prefs& store = Store(*this);
  store.SetInt("Flesh", store.GetInt("Flesh") + 1);
}

void GameManager::CheckPutInFireButton() { SetActive(PutInFireBtn, LogsInHand() && TotalLogsInInventory > 0); }

void GameManager::PutlogInFire() {
  if (TotalLogsInInventory <= 0) return;
  PlayEffect(InFireSound, 1.3f);
  FeedFire();
  --TotalLogsInInventory;
  Prefs& store = Store(*this);
  // Never below 0: the carried logs and the key move together.
  store.SetInt("Woods", std::max(0, store.GetInt("Woods") - 1));
  // Reloads TotalLogsInInventory from the key just written, so the test for the last log below
  // works on the stored count.
  UpdateInventoryStock();
  Show(LogCounter, TotalLogsInInventory);
  if (TotalLogsInInventory <= 0) {
    SetActive(LogToggleBtn, false);
    if (LogsInHand()) PutAwayLogs();
  }
}
