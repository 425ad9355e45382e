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
class Hand;
class Interactable;
class Inventory;
class PutBackPlace;
class TouchControls;

/// Looks through the centre of the screen for something to use. Each frame it
/// casts the interaction ray from the camera; the nearest Interactable within
/// range becomes current (highlighted and usable by Interact()). When none is,
/// and the hand holds an object, it casts the put-back ray for that object's
/// place; Interact() then docks the object there.
class InteractionManager : public Component {
 public:
  enum class State { Free, Menu, Cutscene };

  Ref<Camera> camera;
  Ref<TouchControls> controls;
  Ref<FirstPersonController> controller;  // frozen while a cut-scene runs
  float interactionRange = 3;             // metres
  uint32_t interactionLayers = Layers::All & ~(1u << Layers::Player);
  State state = State::Free;
  Ref<Hand> hand;            // optional: holding, examining, putting back
  Ref<Inventory> inventory;  // optional: PutInInventory()
  uint32_t putBackLayers = Layers::All & ~(1u << Layers::Player) & ~(1u << Layers::Hand);

  /// What this frame's ray found, for the game's own rules.
  struct Frame {
    std::optional<RaycastHit> hit;  // nearest solid or interactable along the ray
    Interactable* aimed = nullptr;  // the interactable the ray hit, however far
    float distance = 0;             // to the hit
    /// The put-back ray looked this frame (no interactable current, none aimed beyond reach).
    bool lookedForPutBack = false;
    /// The held object's own place, found by it within the place's reach.
    PutBackPlace* putBack = nullptr;
  };

  /// The game's rules hook in here. `allow` may refuse an aimed interactable;
  /// `afterRay` runs every frame after the current one is chosen.
  std::function<bool(const Frame&, Interactable&)> allow;
  Event<const Frame&> afterRay;
  /// Raised when the current interactable changes (null when none).
  Event<Interactable*> onCurrentChanged;
  /// Raised as a cut-scene takes look and movement, and once they are given back.
  Event<> onCutsceneStarted;
  Event<> onCutsceneEnded;
  /// Raised as the interact button is about to put the held object back.
  Event<PutBackPlace&> onPuttingBack;

  void Update() override;
  void OnDisable() override;

  /// Uses the current interactable, or else puts the held object back at the
  /// place the put-back ray found; bound to the HUD's interact button.
  void Interact();
  /// Puts the held object back at the place the put-back ray found; false
  /// when there is none or it cannot go there now.
  bool PutBack();
  /// The held object's place the last ray found within reach; null for none.
  PutBackPlace* PutBackTarget() const { return putBack_.Get(); }
  /// The put-into-inventory input: stores the held object (unless it is being
  /// examined), or else the aimed inventory item. `preferAimed` stores the
  /// aimed item even while the hand holds one.
  bool PutInInventory(bool preferAimed = false);
  /// Neither examining nor docking: free to aim and use.
  bool HandFree() const;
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
  Ref<PutBackPlace> putBack_;  // what Interact() docks at, until the next ray
  Ref<Interactable> current_;
  bool freedPointer_ = false;
};

}  // namespace ember::kits
