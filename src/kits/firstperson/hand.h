#pragma once
#include <glm/glm.hpp>

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/layers.h"
#include "engine/core/ref.h"

namespace ember {
class Collider;
class MeshRenderer;
class Rigidbody;
}  // namespace ember

namespace ember::kits {

class FirstPersonController;
class InventoryItem;
class PutBackPlace;
class TouchControls;

/// The player's free hand: picks an object up and carries it in view, drops
/// or throws it, brings it before the eyes to be turned over with a drag, and
/// docks it at its put-back place. While held, the object's colliders and body
/// rest and it is drawn over the world, so it never pokes through a wall.
class Hand : public Component {
 public:
  enum class State { Empty, Holding, Examining, Docking };

  /// Children of the camera: where the object is carried, and where it is examined.
  Ref<Object> holdPoint;
  Ref<Object> examinePoint;
  /// The hand's own model, shown while it holds something.
  Ref<Object> handModel;
  /// Its look stops while an object is examined; the drag turns the object instead.
  Ref<FirstPersonController> controller;
  Ref<TouchControls> controls;

  float pickUpTime = 0.2f;    // seconds to bring an object to the hand
  float examineTime = 0.35f;  // seconds to bring it before the eyes, and back
  float dropDistance = 0.7f;  // metres ahead of the eye where a dropped object is let go
  float throwSpeed = 7;       // m/s
  float examineTurn = 1.6f;   // degrees the object turns per degree of drag
  /// The most of the view a held object takes: its radius over its distance from
  /// the eye. A bigger object is carried (or examined) that much farther out, so
  /// a lantern does not fill the screen where a key would sit in the palm.
  float holdShare = 0.15f;
  float examineShare = 0.3f;
  /// The layer of what is held; it is drawn by the hand's view.
  int heldLayer = Layers::Hand;

  Event<InventoryItem&> onPickedUp;
  Event<InventoryItem&> onDropped;
  Event<InventoryItem&, PutBackPlace&> onPutBack;
  Event<InventoryItem&> onExamineStarted;
  Event<InventoryItem&> onExamineEnded;

  /// Takes the object into the empty hand; false when the hand is busy, the
  /// object may not be held or is docked.
  bool PickUp(InventoryItem& item);
  /// Lets go of the held object in front of the eyes; it falls (or rests on
  /// the ground below when it has no body). Ends an examination first.
  bool Drop();
  /// As Drop, with a push along the view when the object has a body.
  bool Throw();
  /// Whether the held object belongs at this place and the place is free.
  bool CanPutBack(const PutBackPlace& place) const;
  /// Starts docking the held object at its place; false when it cannot.
  bool PutBack(PutBackPlace& place);
  /// Brings the held object before the eyes; the drag turns it.
  bool StartExamine();
  /// Puts the examined object back in the hand and gives the look back.
  void StopExamine();
  /// Takes the held object out of the hand where it is, without letting it
  /// fall; its colliders and body come back. For the inventory.
  InventoryItem* Release();

  InventoryItem* Held() const;
  bool Holding() const { return Held() != nullptr && state_ != State::Docking; }
  bool Examining() const { return state_ == State::Examining; }
  bool Docking() const { return state_ == State::Docking; }
  State GetState() const { return state_; }

  void Update() override;
  void OnDisable() override;

 private:
  /// What holding changed on the object, given back when it leaves the hand.
  struct Saved {
    std::vector<std::pair<Ref<Collider>, bool>> colliders;
    std::vector<std::pair<Ref<MeshRenderer>, bool>> overlays;
    std::vector<std::pair<Ref<Object>, int>> layers;
    Ref<Rigidbody> body;
    bool bodyEnabled = false;
  };
  void RestoreLook();
  void RestoreDrawing();
  void RestorePhysics();
  void EndHolding(InventoryItem& item);
  void Docked();
  /// Where the object's origin sits under `point` so that its middle is on the
  /// line from the eye through the point, no nearer than `share` allows.
  glm::vec3 Placement(const Object& point, const glm::quat& turn, float share) const;
  glm::vec3 EyePosition() const;
  glm::vec3 EyeForward() const;

  Ref<InventoryItem> held_;
  Ref<PutBackPlace> dockingAt_;
  State state_ = State::Empty;
  Saved saved_;
  glm::vec3 centre_{0};  // middle of the held object's model, in its own space
  float radius_ = 0;     // metres
  bool frozeLook_ = false;
};

}  // namespace ember::kits
