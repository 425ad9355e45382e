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

class FirstPersonController;
class Interactable;
class TouchControls;

/// Looks through the centre of the screen for something to use. Each frame it
/// casts the interaction ray from the camera; the nearest Interactable within
/// range becomes current (highlighted and usable by Interact()).
class InteractionManager : public Component {
 public:
  enum class State { Free, Menu, Cutscene };

  Ref<Camera> camera;
  Ref<TouchControls> controls;
  Ref<FirstPersonController> controller;  // frozen while a cut-scene runs
  float interactionRange = 3;             // metres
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
  /// Raised once look and movement are given back at the end of a cut-scene.
  Event<> onCutsceneEnded;

  void Update() override;
  void OnDisable() override;

  /// Uses the current interactable; bound to the HUD's interact button.
  void Interact();
  Interactable* Current() const;

  /// Takes look, movement and interaction away for a cut-scene; `showCursor`
  /// frees the desktop pointer for its length.
  void BeginCutscene(bool showCursor);
  /// Gives them back; `hideCursor` captures the pointer again if the
  /// cut-scene freed it. Does nothing outside a cut-scene.
  void EndCutscene(bool hideCursor);
  bool InCutscene() const { return state == State::Cutscene; }
  const Frame& LastFrame() const { return frame_; }

 private:
  void SetCurrent(Interactable* next);

  Frame frame_;
  Ref<Interactable> current_;
  bool freedPointer_ = false;
};

}  // namespace ember::kits
