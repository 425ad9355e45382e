#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace ember::frontend {

/// Shows a stored text (the player's name in the profile chip).
class StoredLabel : public Component {
 public:
  Ref<Text> label;
  std::string key;
  std::string fallback;
  void Update() override { label->SetText(GetWorld().Get<Prefs>().GetString(key, fallback)); }
};

/// Keeps the top bar's two ends clear of the banner centred over them: on a
/// narrow screen the side margins, the profile chip and the coin pill shrink.
class TopBarFit : public Component {
 public:
  Ref<UiRect> bar, chip, name, coins, cart;
  float bannerWidth = 700;  // canvas units kept free in the middle of the strip
  void LateUpdate() override;
};

/// Shows a lock over a level button while it cannot be pressed.
class LockView : public Component {
 public:
  Ref<Button> button;
  Ref<Object> lock;
  Ref<Object> number, caption;  // hidden while locked, so the tile shows the lock alone
  void LateUpdate() override {
    const bool locked = !button->interactable;
    lock->SetActive(locked);
    if (number) number->SetActive(!locked);
    if (caption) caption->SetActive(!locked);
  }
};

}  // namespace ember::frontend
