/*
 * Runs the crafting menu, from choosing a recipe and paying for it to handing out the result.
 * OpenCrafting shows the panel, UiUpdate selects a recipe and copies its cost into RequiredWood
 * and RequiredMetal, and CraftItem checks and spends that cost, grants the item and closes the
 * panel. UiUpdate therefore has to run for a recipe before CraftItem does. Recipes without a cost
 * go through RewardedCraftItem instead. CutItem is a separate path that feeds one held log or
 * piece of metal to the grinder per call.
 */
#include <array>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/store.h"
#include "game/world/creature_spawning.h"

using namespace ember;

namespace {

/// The twelve recipes, by index. A recipe that costs nothing refills the
/// ammunition of gun (index - 4) after a run of rewarded ads.
struct Recipe {
  int wood;
  int metal;
  const char* craftedKey;  // 1 once crafted; empty for the ones crafted again and again
};
// The position is the recipe's identity: the constants below, ItemsButtons, ItemInfos and
// ItemsRenders use the same index, so a row cannot be moved or inserted alone.
constexpr std::array<Recipe, 12> kRecipes = {{
    {12, 10, "Gun0"},
    {4, 10, ""},
    {20, 5, "Bed"},
    {5, 7, "FlashLight"},
    {1, 2, "Axe1"},
    {0, 0, ""},
    {0, 0, ""},
    {0, 0, ""},
    {0, 0, ""},
    {20, 10, "Trap"},
    {15, 6, "FishingRod"},
    {25, 15, "Fence"},
}};
constexpr int kGunRecipe = 0, kBulletsRecipe = 1, kBedRecipe = 2, kTorchRecipe = 3, kAxeRecipe = 4;
constexpr int kTrapsRecipe = 9, kRodRecipe = 10, kFenceRecipe = 11;

void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

void Show(const Ref<Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetChild(Object& parent, size_t index, bool on) {
  if (Object* child = parent.Child(index)) child->SetActive(on);
}

}  // namespace

bool GameManager::IsItemCrafted(int i) const {
  // LoadSavedItems walks ItemsButtons, whose length need not match this table; an index outside it
  // counts as not crafted.
  if (i < 0 || i >= static_cast<int>(kRecipes.size())) return false;
  const char* key = kRecipes[static_cast<size_t>(i)].craftedKey;
  return key[0] != '\0' && Store(*this).GetInt(key) == 1;
}

// The argument is ignored: the cost compared is the one left by the last UiUpdate. Exact stock is
// enough, so 1 wood and 2 metal pass for the axe.
bool GameManager::CheckForCraft(int) const { return IronInCrafting >= RequiredMetal && WoodInCrafting >= RequiredWood; }

void GameManager::SetCraftButton(int recipe, bool interactable, int shownChild) {
  if (recipe < 0 || static_cast<size_t>(recipe) >= ItemsButtons.size() || !ItemsButtons[static_cast<size_t>(recipe)])
    return;
  Button& button = *ItemsButtons[static_cast<size_t>(recipe)];
  button.interactable = interactable;
  // A negative shownChild leaves the button's children alone. This call can show a child but does
  // not hide one.
  if (shownChild >= 0) SetChild(button.Owner(), static_cast<size_t>(shownChild), true);
}

void GameManager::OpenCrafting() {
  SetActive(CraftingPanal, true);
  SetActive(CraftingInspector, false);
  SetActive(PlayerUiCanvas, false);
  Show(MyWood, std::to_string(WoodInCrafting));
  Show(MyIron, std::to_string(IronInCrafting));
  LoadSavedItems();
}

void GameManager::LoadSavedItems() {
  for (int i = 0; i < static_cast<int>(ItemsButtons.size()); ++i) {
    // Crafted recipes are locked and marked; the others are opened again. That is what frees the
    // bullets button, which CraftItem locks after each purchase.
    if (IsItemCrafted(i))
      SetCraftButton(i, false, 0);
    else
      SetCraftButton(i, true, -1);
  }
  // Has to follow the loop above, which would switch these buttons back on. It happens on the
  // first opening in the tutorial, and CloseCrafting undoes it once.
  if (CraftingTutorial && !oncedisablebtn) {
    oncedisablebtn = true;
    for (auto& button : FirstTimeDisableBtns)
      if (button) button->interactable = false;
  }
}

void GameManager::CloseCrafting() {
  SetActive(CraftingPanal, false);
  SetActive(CraftingInspector, false);
  SetActive(PlayerUiCanvas, true);
  if (CraftingTutorial && !onceclosebtns) {
    onceclosebtns = true;
    for (auto& button : FirstTimeDisableBtns)
      if (button) button->interactable = true;
  }
}

void GameManager::CraftedCheck() {
  for (int i = 0; i < static_cast<int>(ItemsButtons.size()); ++i) {
    // Bullets and the four refills, 5 to 8, can be taken repeatedly, so they carry no crafted
    // mark.
    if (i == kBulletsRecipe || (i >= 5 && i <= 8) || !ItemsButtons[static_cast<size_t>(i)]) continue;
    SetChild(ItemsButtons[static_cast<size_t>(i)]->Owner(), 1, IsItemCrafted(i));
  }
}

void GameManager::UiUpdate(int i) {
  if (i >= 0 && i < static_cast<int>(kRecipes.size())) {
    RequiredWood = kRecipes[static_cast<size_t>(i)].wood;
    RequiredMetal = kRecipes[static_cast<size_t>(i)].metal;
  }
  Show(WoodCount, std::to_string(RequiredWood) + "X");
  Show(MetalCount, std::to_string(RequiredMetal) + "X");
  SetActive(CraftingInspector, true);
  if (RequiredWood != 0 || RequiredMetal != 0) {
    SetActive(CraftButtonWithAd, false);
    SetActive(CraftButton, true);
  } else {
    SetActive(CraftButtonWithAd, true);
    SetActive(CraftButton, false);
    // The free recipes start at 5, so recipe 5 asks for gun 1 and recipe 8 for gun 4.
    Show(CraftRewardedADCount, RefillProgress(i - 4));
  }
  CurrentItem = i;
  const size_t at = static_cast<size_t>(i);
  // A negative index turns into a huge size_t, hence the sign test before each use. The two lists
  // may also be shorter than the recipe table.
  if (i >= 0 && at < ItemInfos.size()) Show(InforTxt, ItemInfos[at]);
  if (ImagetoChange && i >= 0 && at < ItemsRenders.size() && ItemsRenders[at]) {
    ImagetoChange->texture = ItemsRenders[at];
    // Native size: one canvas unit per pixel of the picture.
    if (auto* box = ImagetoChange->GetComponent<UiRect>())
      box->sizeDelta = {static_cast<float>(ItemsRenders[at]->Width()), static_cast<float>(ItemsRenders[at]->Height())};
  }
  if (IsItemCrafted(i)) SetCraftButton(i, false, 1);
}

void GameManager::CraftItem() {
  // Too little stock ends here before anything is spent: the player is told the cost and the menu
  // closes.
  if (!CheckForCraft(CurrentItem)) {
    const std::string text = "You need " + std::to_string(RequiredWood) + " Wood And " + std::to_string(RequiredMetal) +
                             " Metal in crafting table To Craft It";
    if (NotCraftError) {
      NotCraftError->SetActive(true);
      if (auto* label = NotCraftError->GetComponentInChildren<Text>(true)) label->SetText(text);
    }
    if (CraftingTutorial)
      ShowObjectiveePanalWithTxt(text);
    else
      ShowTempObjective(text, 5);
    CloseCrafting();
    if (CraftingTutorial) {
      ShowObjectiveePanalWithTxt("COLLECT 1 WOOD AND 2 IRON TO CRAFT GOOD AXE");
      SetArrow(3, true);
    }
    return;
  }

  // Lowered first so that the empty-hand checks below see what remains: 20 wood and 12 metal less
  // the gun's 12 and 10 leave 8 and 2.
  WoodInCrafting -= RequiredWood;
  IronInCrafting -= RequiredMetal;
  Prefs& store = Store(*this);
  store.SetInt("Woods", std::max(0, store.GetInt("Woods") - RequiredWood));
  // Lowers "Iron" itself along with the bag's entries, which is why just "Woods" is written here;
  // writing both would charge the metal twice.
  RemoveItemsFromBag(RequiredMetal);
  if (WoodInCrafting <= 0) {
    if (LogsInHand()) RaiseOrLowerLogs();
    SetActive(LogToggleBtn, false);
  }
  if (IronInCrafting <= 0 && BagInHand()) PutAwayBag();

  switch (CurrentItem) {
    case kGunRecipe:
      GrantCraftedGun();
      AddGunBullets(0);
      break;
    case kBulletsRecipe:
      AddGunBullets(0);
      break;
    case kBedRecipe:
      store.SetInt("Bed", 1);
      ShowCampPiece(kBedRecipe);
      break;
    case kTorchRecipe:
      store.SetInt("FlashLight", 1);
      ShowCraftedButton(kTorchRecipe);
      ShowTempObjective("USE TORCH LIGHT TO MAKE MONSTER RUN AWAY AT NIGHT", 5);
      break;
    case kAxeRecipe:
      // "Axe1" is the key the recipe table checks for a crafted axe; "Axe" is set beside it as a
      // separate record.
      store.SetInt("Axe1", 1);
      store.SetInt("Axe", 1);
      GrantCraftedAxe();
      ShowObjectiveePanalWithTxt("Test Your AXE in Field");
      StartRoutine(AfterAxeCreation());
      SetArrow(5, false);
      if (Spawner) Spawner->Owner().SetActive(true);
      break;
    case kTrapsRecipe:
      store.SetInt("Trap", 1);
      ShowCampPiece(kTrapsRecipe);
      ShowTempObjective("Traps Have Been Placed Around the Base", 5);
      break;
    case kRodRecipe:
      store.SetInt("FishingRod", 1);
      ShowCraftedButton(kRodRecipe);
      ShowTempObjective("YOU CAN NOW FISH ON THE CORNERS OF THE LAKE", 5);
      break;
    case kFenceRecipe:
      store.SetInt("Fence", 1);
      ShowCampPiece(kFenceRecipe);
      ShowTempObjective("YOUR Base Is now Protected By the Wooden Fences", 5);
      break;
    default:
      break;  // the refills have no craft button
  }

  // Bullets are locked without the crafted mark, until LoadSavedItems opens the button at the next
  // visit.
  SetCraftButton(CurrentItem, false, CurrentItem == kBulletsRecipe ? -1 : 1);
  UiUpdate(CurrentItem);
  Show(MyWood, std::to_string(WoodInCrafting));
  Show(MyIron, std::to_string(IronInCrafting));
  CloseCrafting();
  PlayEffect(CraftSound, 1.5f);
  // Comes after the store writes above, since it reloads the stock fields and labels from there.
  UpdateInventoryStock();
}

void GameManager::RewardedCraftItem() {
  CountRefillView(CurrentItem - 4);
  // Selecting the same recipe again redraws the refill progress after the view is counted.
  UiUpdate(CurrentItem);
}

void GameManager::CutItem(Object& grinder) {
  Prefs& store = Store(*this);
  // The lambda holds the grinder by reference, which is fine because it is called just within this
  // method and not kept.
  auto grind = [&grinder] {
    if (auto* source = grinder.GetComponentInChildren<AudioSource>()) source->Play();
    if (auto* animator = grinder.GetComponentInChildren<Animator>()) animator->SetTrigger("Grind");
  };
  if (LogsInHand() && TotalLogsInInventory > 0) {
    grind();
    --TotalLogsInInventory;
    store.SetInt("Woods", std::max(0, store.GetInt("Woods") - 1));
    Show(LogCounter, std::to_string(TotalLogsInInventory));
    store.SetInt("CraftingWood", store.GetInt("CraftingWood") + 1);
    WoodInCrafting = store.GetInt("CraftingWood");
    if (TotalLogsInInventory <= 0) {
      SetActive(LogToggleBtn, false);
      if (LogsInHand()) PutAwayLogs();
    }
  } else if (BagInHand() && !ItemsInsideBag.empty()) {
    grind();
    BagItem& last = ItemsInsideBag.back();
    if (const BagItemKind* kind = FindItemKind(last.idx)) {
      if (GetWorld().templates.Has(kind->templateName)) {
        Object& copy = GetWorld().Instantiate(kind->templateName);
        if (Object* drop = DropPoint()) copy.transform.SetPosition(drop->transform.Position());
        // The copy is there to be seen: with its colliders off it cannot be touched during the 0.2
        // s before it is destroyed.
        for (Collider* collider : copy.GetComponentsInChildren<Collider>(true)) collider->SetEnabled(false);
        StartRoutine(DestroyAfter(copy, 0.2f));
      }
      store.SetInt("CraftingMetal", store.GetInt("CraftingMetal") + 1);
      IronInCrafting = store.GetInt("CraftingMetal");
    }
    if (--last.stackCount <= 0) ItemsInsideBag.pop_back();
    // The piece leaves the bag, so the carried metal goes down with it.
    store.SetInt("Iron", std::max(0, store.GetInt("Iron") - 1));
    SaveBagData();
    ShowBagCount();
    if (ItemsInsideBag.empty()) {
      SetActive(BagEquipBtn, false);
      SetActive(DropItemButton, false);
      if (BagInHand()) PutAwayBag();
    } else {
      SetActive(BagEquipBtn, true);
      SetActive(DropItemButton, true);
    }
  } else {
    // Reached when neither logs nor a filled bag is in hand; nothing is ground and the player is
    // prompted instead.
    SetActive(EquipSomething, true);
    if (CraftingTutorial) {
      if (levelManager && levelManager->Grinder) SetOutline(*levelManager->Grinder, true);
      CanOpenCraftIcon = true;
    }
  }
  CuttingCHeck();
}

void GameManager::CuttingCHeck() {
  // The limits equal the axe's cost, 2 metal and 1 wood, so the hint appears once it can be made.
  if (IronInCrafting > 1 && WoodInCrafting > 0 && CraftingTutorial) {
    ShowObjectiveePanalWithTxt("Craft your Axe Open The Crafting Menu");
    if (levelManager && levelManager->CraftingTable) SetOutline(*levelManager->CraftingTable, true);
  }
}

// By day this warns, waits three seconds and forces night before ending the tutorial; at night it
// skips the wait. CraftingTutorial stays true until then, so code that tests it still sees the
// tutorial during the delay.
Routine GameManager::AfterAxeCreation() {
  if (!IsNight) {
    SetActive(NightError, true);
    co_await Seconds(3);
    ForceNight();
  }
  Store(*this).SetInt("CraftingTableTutorial", 1);
  CraftingTutorial = false;
  StartRoutine(ShowMonster1());
}

// The Ref is taken by value so that the routine keeps its own through the wait, and it is tested
// afterwards because the object may have gone by then.
Routine GameManager::DestroyAfter(Ref<Object> object, float seconds) {
  co_await Seconds(seconds);
  if (object) GetWorld().Destroy(*object);
}
