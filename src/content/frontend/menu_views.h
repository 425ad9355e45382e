#pragma once
#include <glm/glm.hpp>

#include <cmath>
#include <string>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace ember::frontend {

/// A mode's menu backdrop: the camera drifts slowly to and fro along x round
/// `from` and keeps `towards` in view. `ground` gives the point `lift` metres
/// over the place's ground at (x, z).
class DriftView : public Component {
 public:
  glm::vec2 from{0}, towards{0};  // the eye's ground spot and what it watches
  float drift = 2.5f;             // metres each way
  float period = 60;              // seconds for one drift there and back
  float height = 2;               // metres of the eye over the ground
  float lookHeight = 1.2f;        // metres of what it watches over the ground
  glm::vec3 (*ground)(glm::vec2 xz, float lift) = nullptr;

  void Update() override {
    if (!ground) return;
    const auto t = static_cast<float>(GetWorld().time.time);
    const glm::vec2 at = from + glm::vec2(drift * std::sin(t * 6.2832f / period), 0);
    GetTransform().SetPosition(ground(at, height));
    GetTransform().LookAt(ground(towards, lookHeight));
  }
};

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
