#include "kits/firstperson/interaction_manager.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interactable.h"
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
  if (state == State::Free && frame_.aimed) {
    const float reach = frame_.aimed->interactionDistance > 0 ? frame_.aimed->interactionDistance : interactionRange;
    if (frame_.distance <= reach && (!allow || allow(frame_, *frame_.aimed))) next = frame_.aimed;
  }
  SetCurrent(next);
  afterRay.Invoke(frame_);
  if (controls && controls->InteractPressed()) Interact();
}

void InteractionManager::OnDisable() { SetCurrent(nullptr); }

void InteractionManager::SetCurrent(Interactable* next) {
  Interactable* was = current_.Get();
  if (was == next) return;
  if (was) was->SetHighlighted(false);
  current_ = next;
  if (next) next->SetHighlighted(true);
  onCurrentChanged.Invoke(next);
}

void InteractionManager::Interact() {
  if (Interactable* target = current_.Get(); target && state == State::Free) target->onInteract.Invoke(target->Owner());
}

void InteractionManager::BeginCutscene(bool showCursor) {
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
