#include "content/hud/weapon_pictures.h"

#include "content/hud/item_pictures.h"
#include "content/player/hand_models.h"
#include "content/widgets/widgets.h"
#include "engine/render/texture.h"
#include "engine/ui/icon_image.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/game_manager.h"

namespace ember::hud {
namespace {

/// Above the slot's name, inside its first child so that the slot's lock
/// marks (children 1 and 2) still dim it and sit over it.
Ref<Image> SlotPicture(Object& slot) {
  Object* name = slot.Child(0);
  if (!name) throw ResourceError("a weapon slot without its name box '" + slot.Name() + "'");
  UiRect& box = AddBox(*name, "Picture").Anchor({0.5f, 0}, {0, -172}, {210, 160});
  Image& picture = box.Owner().AddComponent<Image>();
  picture.color = Color(1, 1, 1, 0);  // clear until drawn
  picture.raycastTarget = false;
  return picture;
}

void Show(const Ref<Image>& image, std::shared_ptr<Texture> texture) {
  if (!image) return;
  image->texture = std::move(texture);
  image->color = Color(1);
}

}  // namespace

void BuildWeaponPictures(World& world, GameManager& hub) {
  PictureBooth& booth = Booth(world);
  for (size_t i = 0; i < hub.AxeInventory.size(); ++i) {
    const size_t shot = AddPicture(booth, {"AxeSlotPicture", player::AxeModel(static_cast<int>(i)), {0, 0, -35}}, 192);
    Ref<Image> slot = SlotPicture(*hub.AxeInventory[i]);
    OnPicture(booth, shot, [slot](std::shared_ptr<Texture> picture) { Show(slot, std::move(picture)); });
  }
  Ref<GameManager> self = hub;
  hub.GunRenders.assign(hub.GunsInventory.size(), nullptr);
  for (size_t i = 0; i < hub.GunsInventory.size(); ++i) {
    const size_t shot = AddPicture(booth, {"GunSlotPicture", player::GunModel(static_cast<int>(i)), {0, 90, 0}}, 192);
    Ref<Image> slot = SlotPicture(*hub.GunsInventory[i]);
    OnPicture(booth, shot, [slot, self, i](const std::shared_ptr<Texture>& picture) {
      Show(slot, picture);
      if (!self) return;
      self->GunRenders[i] = picture;
      // The counter trades its crosshair for the picture of the gun in hand
      // once that one is drawn; changing guns swaps the picture from then on.
      const size_t inHand = static_cast<size_t>(self->CurrentGunInHand);
      if (!self->GunRender || inHand >= self->GunRenders.size() || !self->GunRenders[inHand]) return;
      Show(self->GunRender, self->GunRenders[inHand]);
      Object& spot = self->GunRender->Owner();
      if (auto* crosshair = spot.GetComponent<IconImage>()) crosshair->SetEnabled(false);
      // A gun is long: the picture takes the width the crosshair left free before the count.
      if (auto* box = spot.GetComponent<UiRect>()) box->Anchor({0, 0.5f}, {52, 0}, {88, 66});
    });
  }
}

}  // namespace ember::hud
