#include "kits/firstperson/interaction_manager.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/hand.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/inventory.h"
#include "kits/firstperson/inventory_item.h"
#include "kits/firstperson/put_back_place.h"
#include "kits/firstperson/touch_controls.h"

namespace ember::kits {

Interactable* InteractionManager::Current() const { return current_.Get(); }

void InteractionManager::Update() {
  frame_ = {};
  Camera* view = camera.Get();
  if (view) {
    const Transform& eye = view->GetTransform();
    frame_.hit = Physics::Raycast(GetWorld(), eye.Position(), eye.Forward(), interactionRange * 4, interactionLayers,
                                  QueryTriggers::Ignore);
    if (frame_.hit) {
      frame_.distance = frame_.hit->distance;
      frame_.aimed = frame_.hit->collider->Owner().GetComponentInParent<Interactable>();
      if (frame_.aimed && !frame_.aimed->IsActiveAndEnabled()) frame_.aimed = nullptr;
    }
  }
  Interactable* next = nullptr;
  bool aimedTooFar = false;
  if (state == State::Free && frame_.aimed && HandFree()) {
    const float reach = frame_.aimed->interactionDistance > 0 ? frame_.aimed->interactionDistance : interactionRange;
    aimedTooFar = frame_.distance > reach;
    if (!aimedTooFar && (!allow || allow(frame_, *frame_.aimed))) next = frame_.aimed;
  }
  SetCurrent(next);
  // With an empty hand it looks too, and finds nothing: that is what hides a put-back button.
  if (state == State::Free && view && !next && !aimedTooFar && hand) frame_.lookedForPutBack = true;
  if (frame_.lookedForPutBack && hand->Holding()) {
    const Transform& eye = view->GetTransform();
    // A place's collider may be a trigger, so that the player walks through it;
    // other triggers along the way do not block the ray.
    for (const RaycastHit& hit : Physics::RaycastAll(GetWorld(), eye.Position(), eye.Forward(), interactionRange * 4,
                                                     putBackLayers, QueryTriggers::Collide)) {
      PutBackPlace* place = hit.collider->Owner().GetComponentInParent<PutBackPlace>();
      if (!place && hit.collider->isTrigger) continue;
      if (place && hit.distance <= place->reach && hand->CanPutBack(*place)) frame_.putBack = place;
      break;
    }
  }
  putBack_ = frame_.putBack;
  afterRay.Invoke(frame_);
  if (controls && controls->InteractPressed()) Interact();
}

void InteractionManager::OnDisable() {
  SetCurrent(nullptr);
  putBack_ = nullptr;
}

void InteractionManager::SetCurrent(Interactable* next) {
  Interactable* was = current_.Get();
  if (was == next) return;
  if (was) was->SetHighlighted(false);
  current_ = next;
  if (next) next->SetHighlighted(true);
  onCurrentChanged.Invoke(next);
}

bool InteractionManager::HandFree() const { return !hand || (!hand->Examining() && !hand->Docking()); }

void InteractionManager::Interact() {
  if (state != State::Free) return;
  if (Interactable* target = current_.Get()) {
    target->onInteract.Invoke(target->Owner());
    return;
  }
  PutBack();
}

bool InteractionManager::PutBack() {
  PutBackPlace* place = putBack_.Get();
  if (state != State::Free || !place || !hand || !hand->CanPutBack(*place)) return false;
  onPuttingBack.Invoke(*place);
  return hand->PutBack(*place);
}

bool InteractionManager::PutInInventory(bool preferAimed) {
  if (!inventory || state != State::Free) return false;
  InventoryItem* aimed = nullptr;
  if (Interactable* target = current_.Get()) aimed = target->Owner().GetComponent<InventoryItem>();
  if (hand && hand->Holding()) {
    if (hand->Examining()) return false;
    if (preferAimed && aimed) return inventory->Store(*aimed);
    return inventory->Store(*hand->Held());
  }
  return aimed && inventory->Store(*aimed);
}

void InteractionManager::BeginCutscene(bool showCursor) {
  // An examined object goes back to the hand first: the scene takes the view, and
  // the hand must not hand a frozen look back to the player when it ends.
  if (hand && hand->Examining()) hand->StopExamine();
  // Panels close first, so that what they gave back is then taken by the cut-scene.
  if (state != State::Cutscene) onCutsceneStarted.Invoke();
  state = State::Cutscene;
  SetCurrent(nullptr);
  if (controller) controller->SetFrozen(true);
  if (showCursor && !freedPointer_) {
    freedPointer_ = true;
    GetWorld().Get<Input>().ReleasePointer();
  }
}

void InteractionManager::EndCutscene(bool hideCursor) {
  if (state != State::Cutscene) return;
  state = State::Free;
  if (controller) controller->SetFrozen(false);
  if (hideCursor && freedPointer_) {
    freedPointer_ = false;
    GetWorld().Get<Input>().RestorePointer();
  }
  onCutsceneEnded.Invoke();
}

}  // namespace ember::kits
