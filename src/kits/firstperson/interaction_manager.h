#pragma once
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/layers.h"
#include "engine/physics/physics.h"

namespace ember {
class Camera;
}

namespace ember::kits {

class Interactable;
class TouchControls;

/// Looks through the centre of the screen for something to use. Each frame it
/// casts the interaction ray from the camera; the nearest Interactable within
/// range becomes current (highlighted and usable by Interact()).
class InteractionManager : public Component {
 public:
  enum class State { Free, Menu };

  Ref<Camera> camera;
  Ref<TouchControls> controls;
  float interactionRange = 3;  // metres
  uint32_t interactionLayers = Layers::All & ~(1u << Layers::Player);
  State state = State::Free;

  /// What this frame's ray found, for the game's own rules.
  struct Frame {
    std::optional<RaycastHit> hit;  // nearest solid or interactable along the ray
    Interactable* aimed = nullptr;  // the interactable the ray hit, however far
    float distance = 0;             // to the hit
  };

  /// The game's rules hook in here. `allow` may refuse an aimed interactable;
  /// `afterRay` runs every frame after the current one is chosen.
  std::function<bool(const Frame&, Interactable&)> allow;
  Event<const Frame&> afterRay;
  /// Raised when the current interactable changes (null when none).
  Event<Interactable*> onCurrentChanged;

  void Update() override;
  void OnDisable() override;

  /// Uses the current interactable; bound to the HUD's interact button.
  void Interact();
  Interactable* Current() const;
  const Frame& LastFrame() const { return frame_; }

 private:
  void SetCurrent(Interactable* next);

  Frame frame_;
  Ref<Interactable> current_;
};

}  // namespace ember::kits
