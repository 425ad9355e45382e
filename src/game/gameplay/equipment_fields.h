#pragma once
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "game/gameplay/gun_stats.h"

namespace ember {
class AudioClip;
class Image;
class Object;
class Text;
class Texture;
}  // namespace ember

/// Fields of GameManager: owned and selected axes and guns, ammunition, the equipment buttons.
struct EquipmentFields {
  using ObjectRef = ember::Ref<ember::Object>;

  std::vector<GunStats> Gunstats;  // one row per gun: 0 crafted, 1 to 4 rewarded
  int CurrentGunInHand = 0;        // the gun whose ammunition the shots spend
  int TotalBullets = 0;            // the count on the HUD
  ember::Ref<ember::Text> TotalBulletstext;
  ember::Ref<ember::Image> GunRender;
  std::vector<std::shared_ptr<ember::Texture>> GunRenders;  // one picture per gun
  ObjectRef GunBulletsCounter;

  /// Slots, one per axe and per gun; children 1 and 2 of a slot are its lock marks.
  std::vector<ObjectRef> AxeInventory, GunsInventory;
  std::vector<ember::Ref<ember::Text>> AxeRewardedCounters, GunRewardedCounters;
  ObjectRef AxeInventoryPnl, GunInventoryPnl, InventoryPnl, Axecrafterror;

  // The HUD the raise and lower routines switch.
  ObjectRef ItemsList;
  std::vector<ObjectRef> EquipmentBtns;
  ObjectRef AxeToggleBtn;  // the axe item button; its third child is the tutorial hint
  ObjectRef AttackButton, AxeChangeBtn, GunChangeBtn, GunEquipButton, EquipLightBtn, LightOnOffBtn, EquipFishingRoadBtn,
      EatBtn;

  std::shared_ptr<ember::AudioClip> AxePickSound, GunTakeSound, LightOnOffSound;
};
