#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace ember {
class AudioClip;
class Button;
class Image;
class Object;
class Text;
class Texture;
}  // namespace ember

/// Fields of GameManager: the crafting table, its recipes and the grinder.
struct CraftingFields {
  int RequiredWood = 0;  // cost of the selected recipe
  int RequiredMetal = 0;
  int CurrentItem = 0;     // the selected recipe
  int WoodInCrafting = 0;  // the crafting stock
  int IronInCrafting = 0;
  bool CraftingTutorial = false;  // shared: the crafting tutorial runs
  bool oncedisablebtn = false;
  bool onceclosebtns = false;
  bool CanOpenCraftIcon = false;

  ember::Ref<ember::Object> CraftingPanal;
  ember::Ref<ember::Object> CraftingInspector;  // the selected recipe's detail
  ember::Ref<ember::Text> InforTxt;
  ember::Ref<ember::Text> WoodCount;
  ember::Ref<ember::Text> MetalCount;
  ember::Ref<ember::Image> ImagetoChange;
  ember::Ref<ember::Object> CraftButton;
  ember::Ref<ember::Object> CraftButtonWithAd;
  ember::Ref<ember::Text> CraftRewardedADCount;
  ember::Ref<ember::Text> MyWood;
  ember::Ref<ember::Text> MyIron;
  ember::Ref<ember::Object> NotCraftError;  // carries a text label below it
  ember::Ref<ember::Object> NightError;
  ember::Ref<ember::Object> EquipSomething;
  std::vector<ember::Ref<ember::Button>> FirstTimeDisableBtns;
  std::shared_ptr<ember::AudioClip> CraftSound;

  // Per recipe index, twelve each. A button's child 0 is its crafted cover,
  // child 1 its crafted mark; child 2 of recipe 4 is the tutorial's pointer.
  std::vector<std::string> ItemInfos;
  std::vector<std::shared_ptr<ember::Texture>> ItemsRenders;
  std::vector<ember::Ref<ember::Button>> ItemsButtons;
};
