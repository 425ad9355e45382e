#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ember::frontend {

/// Shows a stored text (the player's name in the profile chip).
class StoredLabel : public Component {
 public:
  Ref<Text> label;
  std::string key;
  std::string fallback;
  void Update() override { label->SetText(GetWorld().Get<Prefs>().GetString(key, fallback)); }
};

/// Shows a lock over a level button while it cannot be pressed.
class LockView : public Component {
 public:
  Ref<Button> button;
  Ref<Object> lock;
  void LateUpdate() override { lock->SetActive(!button->interactable); }
};

}  // namespace ember::frontend
