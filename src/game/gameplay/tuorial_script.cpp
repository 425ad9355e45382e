/*
 * Shows tutorial pointers in answer to crafting clicks, but only while the hub exists with its
 * CraftingTutorial flag set; OpenCrafting is the exception and hides its arrow either way.
 */
#include "game/gameplay/tuorial_script.h"

#include "engine/ui/button.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"

using namespace ember;

namespace {
bool Tutorial() { return GameManager::Instance && GameManager::Instance->CraftingTutorial; }
}  // namespace

void TuorialScript::AxeCLick(Object& obj) {
  if (Tutorial()) obj.SetActive(true);
}

void TuorialScript::CraftClick(Object& obj) {
  // The tutorial test comes first, so a click outside the tutorial does not use up the single go.
  if (!Tutorial() || onceclick) return;
  onceclick = true;
  obj.SetActive(true);
  if (Object* parent = obj.Parent())
    if (auto* button = parent->GetComponent<Button>()) button->interactable = true;
}

void TuorialScript::OpenCraftingtable() {
  if (!Tutorial()) return;
  auto& buttons = GameManager::Instance->ItemsButtons;
  // The size is tested before the index, so a list of four buttons or fewer is skipped.
  if (buttons.size() > 4 && buttons[4])
    if (Object* pointer = buttons[4]->Owner().Child(2)) pointer->SetActive(true);
}

void TuorialScript::OpenCrafting() {
  GameManager* hub = GameManager::Instance.Get();
  if (hub && hub->levelManager && hub->levelManager->arrows.size() > 2 && hub->levelManager->arrows[2])
    hub->levelManager->arrows[2]->SetActive(false);
}
