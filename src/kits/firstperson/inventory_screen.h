#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace ember {
class Button;
class Image;
class Text;
class Texture;
}  // namespace ember

namespace ember::kits {

class Inventory;
class InteractionManager;

/// The inventory's panel: one slot per place, each showing its item's icon
/// and name; tapping a filled slot takes the item out into the hand and
/// closes the panel. While it is open the kit is in its menu state (no look,
/// no walk, no aimed use) and the desktop pointer is free. The widgets are
/// built by the game's content and handed over here.
class InventoryScreen : public Component {
 public:
  struct Slot {
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> label;
  };

  Ref<Inventory> inventory;
  Ref<InteractionManager> manager;
  Ref<Object> panel;  // shown while open
  std::vector<Slot> slots;
  /// Shown instead of the slots' contents when nothing is stored.
  Ref<Object> emptyNote;
  /// Drawn in a slot whose item has no icon of its own.
  std::shared_ptr<Texture> fallbackIcon;

  Event<> onOpened;
  Event<> onClosed;

  void Open();
  void Close();
  void Toggle() { IsOpen() ? Close() : Open(); }
  bool IsOpen() const { return open_; }
  /// Redraws the slots from the inventory (it also follows its changes).
  void Refresh();
  /// A slot's tap; does nothing on an empty slot.
  void SlotClicked(size_t index);

  void Start() override;
  void OnDestroy() override;

 private:
  bool open_ = false;
  bool freedPointer_ = false;
  bool frozeLook_ = false;
  int listener_ = 0;
  Ref<Inventory> listened_;
  int cutsceneListener_ = 0;
  Ref<InteractionManager> cutsceneFrom_;
};

}  // namespace ember::kits
