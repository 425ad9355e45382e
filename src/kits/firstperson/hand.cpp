#include "kits/firstperson/hand.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/inventory_item.h"
#include "kits/firstperson/put_back_place.h"
#include "kits/firstperson/touch_controls.h"

namespace ember::kits {
namespace {

void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}

void SetLayers(Object& o, int layer, std::vector<std::pair<Ref<Object>, int>>& saved) {
  saved.emplace_back(o, o.layer);
  o.layer = layer;
  for (Object* child : o.Children()) SetLayers(*child, layer, saved);
}

}  // namespace

InventoryItem* Hand::Held() const { return held_.Get(); }

glm::vec3 Hand::EyePosition() const {
  const Object* eye = holdPoint ? holdPoint->Parent() : nullptr;
  return eye ? eye->transform.Position() : GetTransform().Position();
}

glm::vec3 Hand::EyeForward() const {
  const Object* eye = holdPoint ? holdPoint->Parent() : nullptr;
  return eye ? eye->transform.Forward() : GetTransform().Forward();
}

glm::vec3 Hand::Placement(const Object& point, const glm::quat& turn, float share) const {
  const glm::vec3 at = point.transform.LocalPosition();  // from the eye
  const float base = glm::length(at);
  const float k = share > 0 && base > 1e-4f ? glm::max(1.0f, radius_ / share / base) : 1.0f;
  return glm::inverse(point.transform.LocalRotation()) * (at * (k - 1)) - turn * centre_;
}

bool Hand::PickUp(InventoryItem& item) {
  if (Held() || state_ != State::Empty || !holdPoint) return false;
  if (!item.canBeHeld || item.Docked() || !item.Owner().ActiveInHierarchy()) return false;
  Object& o = item.Owner();
  saved_ = {};
  for (Collider* c : o.GetComponentsInChildren<Collider>(true)) {
    saved_.colliders.emplace_back(c, c->Enabled());
    c->SetEnabled(false);
  }
  if (Rigidbody* body = o.GetComponent<Rigidbody>()) {
    saved_.body = body;
    saved_.bodyEnabled = body->Enabled();
    body->SetEnabled(false);
  }
  for (MeshRenderer* r : o.GetComponentsInChildren<MeshRenderer>(true)) {
    saved_.overlays.emplace_back(r, r->overlay);
    r->overlay = true;
  }
  SetLayers(o, heldLayer, saved_.layers);
  item.SetOutlineVisible(false);

  // The model's middle and size in its own space, to carry it centred and far enough out.
  const glm::mat4 toItem = o.transform.WorldToLocal();
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (MeshRenderer* r : o.GetComponentsInChildren<MeshRenderer>()) {
    if (!r->mesh) continue;
    const Bounds b = r->mesh->LocalBounds().Transformed(toItem * r->GetTransform().LocalToWorld());
    lo = glm::min(lo, b.min);
    hi = glm::max(hi, b.max);
  }
  // In metres: the hold point is unscaled, the object may not be.
  const glm::vec3 scale = o.transform.LossyScale();
  centre_ = lo.x <= hi.x ? (lo + hi) * 0.5f * scale : glm::vec3(0);
  radius_ = lo.x <= hi.x ? glm::length((hi - lo) * scale) * 0.5f : 0.0f;

  held_ = item;
  state_ = State::Holding;
  o.SetParent(holdPoint.Get(), true);
  // The rest pose in the hand is a true rotation: the hold point's own, turned by the
  // item's hold angles (the identity by default), never a degenerate all-zero one.
  const glm::quat turn = EulerToQuat(item.holdEuler);
  const glm::vec3 rest = Placement(*holdPoint, turn, holdShare);
  Tweens::MoveLocal(o, rest, pickUpTime);
  Tweens::RotateLocal(o, turn, pickUpTime);
  if (handModel) {
    // The fist grips the object low on its near right side.
    const glm::vec3 middle = rest + turn * centre_;
    handModel->transform.SetLocalPosition(
        {middle.x + radius_ * 0.3f, middle.y - radius_ * 0.45f, middle.z - radius_ * 0.3f});
  }
  Show(handModel, true);
  item.onPickedUp.Invoke(item);
  onPickedUp.Invoke(item);
  return true;
}

void Hand::RestoreLook() {
  if (frozeLook_ && controller) controller->SetFrozen(false);
  frozeLook_ = false;
}

void Hand::RestoreDrawing() {
  for (auto& [r, overlay] : saved_.overlays)
    if (r) r->overlay = overlay;
  for (auto& [o, layer] : saved_.layers)
    if (o) o->layer = layer;
  saved_.overlays.clear();
  saved_.layers.clear();
}

void Hand::RestorePhysics() {
  for (auto& [c, enabled] : saved_.colliders)
    if (c) c->SetEnabled(enabled);
  if (saved_.body) saved_.body->SetEnabled(saved_.bodyEnabled);
  saved_ = {};
}

void Hand::EndHolding(InventoryItem& item) {
  Tweens::Kill(item.Owner());
  if (state_ == State::Examining) RestoreLook();
  held_ = nullptr;
  state_ = State::Empty;
  Show(handModel, false);
  item.onReleased.Invoke(item);
}

InventoryItem* Hand::Release() {
  InventoryItem* item = Holding() ? Held() : nullptr;
  if (!item) return nullptr;
  item->Owner().SetParent(nullptr, true);
  RestoreDrawing();
  RestorePhysics();
  EndHolding(*item);
  return item;
}

bool Hand::Drop() {
  InventoryItem* item = Holding() ? Held() : nullptr;
  if (!item) return false;
  Object& o = item->Owner();
  // Let go just short of whatever stands in front, so it never starts inside a wall.
  const glm::vec3 eye = EyePosition();
  const glm::vec3 forward = EyeForward();
  float ahead = dropDistance;
  const uint32_t solid = Layers::All & ~(1u << Layers::Player) & ~(1u << heldLayer);
  if (auto wall = Physics::Raycast(GetWorld(), eye, forward, dropDistance + 0.2f, solid))
    ahead = glm::max(0.0f, wall->distance - 0.2f);
  const bool falls = saved_.body && saved_.bodyEnabled;
  o.SetParent(nullptr, true);
  glm::vec3 at = eye + forward * ahead;
  if (!falls) {
    // No body to fall with: it comes to rest on the ground below, the bottom of its
    // model on the surface. Its own colliders are still off, so the ray passes it.
    if (auto ground = Physics::Raycast(GetWorld(), at, {0, -1, 0}, 50, solid)) {
      o.transform.SetPosition(at);
      float bottom = 0;
      bool any = false;
      for (MeshRenderer* r : o.GetComponentsInChildren<MeshRenderer>()) {
        const float low = r->WorldBounds().min.y - at.y;
        bottom = any ? glm::min(bottom, low) : low;
        any = true;
      }
      at.y = ground->point.y - bottom;
    }
  }
  // Placed before its body wakes, so that the body starts where it is let go.
  o.transform.SetPosition(at);
  RestoreDrawing();
  RestorePhysics();
  EndHolding(*item);
  if (Rigidbody* body = o.GetComponent<Rigidbody>(); body && falls) body->SetVelocity(glm::vec3(0));
  onDropped.Invoke(*item);
  return true;
}

bool Hand::Throw() {
  InventoryItem* item = Holding() ? Held() : nullptr;
  if (!item || !Drop()) return false;
  if (Rigidbody* body = item->Owner().GetComponent<Rigidbody>(); body && body->Enabled())
    body->SetVelocity(EyeForward() * throwSpeed);
  return true;
}

bool Hand::CanPutBack(const PutBackPlace& place) const {
  const InventoryItem* item = Holding() ? Held() : nullptr;
  return item && item->putBackPlace.Get() == &place && !place.Occupied() && place.IsActiveAndEnabled();
}

bool Hand::PutBack(PutBackPlace& place) {
  if (!CanPutBack(place)) return false;
  InventoryItem& item = *Held();
  if (state_ == State::Examining) RestoreLook();
  Object& o = item.Owner();
  state_ = State::Docking;
  dockingAt_ = place;
  place.occupant_ = item;
  o.SetParent(nullptr, true);
  RestoreDrawing();
  Show(handModel, false);
  const Object& dock = place.Dock();
  Tweens::Rotate(o, dock.transform.Rotation(), place.dockTime);
  Tweens::Move(o, dock.transform.Position(), place.dockTime).OnComplete([this] { Docked(); });
  return true;
}

void Hand::Docked() {
  InventoryItem* item = Held();
  PutBackPlace* place = dockingAt_.Get();
  if (!item || !place) return;
  Object& o = item->Owner();
  Object& dock = place->Dock();
  o.SetParent(&dock, false);
  o.transform.SetLocalPosition(glm::vec3(0));
  o.transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
  // It rests on its place: the colliders come back for the aim, the body stays asleep.
  saved_.bodyEnabled = false;
  RestorePhysics();
  // Nor is it offered for use any more.
  if (auto* use = o.GetComponent<Interactable>()) use->SetEnabled(false);
  item->docked_ = true;
  dockingAt_ = nullptr;
  EndHolding(*item);
  place->onDocked.Invoke(*item);
  onPutBack.Invoke(*item, *place);
}

bool Hand::StartExamine() {
  if (state_ != State::Holding || !Held() || !examinePoint) return false;
  Object& o = Held()->Owner();
  state_ = State::Examining;
  if (controller && !controller->Frozen()) {
    controller->SetFrozen(true);
    frozeLook_ = true;
  }
  o.SetParent(examinePoint.Get(), true);
  Show(handModel, false);  // both hands turn it over, out of view
  Tweens::MoveLocal(o, Placement(*examinePoint, glm::quat(1, 0, 0, 0), examineShare), examineTime);
  Tweens::RotateLocal(o, glm::quat(1, 0, 0, 0), examineTime);
  onExamineStarted.Invoke(*Held());
  return true;
}

void Hand::StopExamine() {
  if (state_ != State::Examining || !Held()) return;
  InventoryItem& item = *Held();
  Object& o = item.Owner();
  state_ = State::Holding;
  RestoreLook();
  o.SetParent(holdPoint.Get(), true);
  Show(handModel, true);
  const glm::quat turn = EulerToQuat(item.holdEuler);
  Tweens::MoveLocal(o, Placement(*holdPoint, turn, holdShare), examineTime);
  Tweens::RotateLocal(o, turn, examineTime);
  onExamineEnded.Invoke(item);
}

void Hand::Update() {
  if (state_ != State::Empty && !Held()) {
    // The held object was destroyed under the hand.
    if (state_ == State::Examining) RestoreLook();
    if (PutBackPlace* place = dockingAt_.Get()) place->occupant_ = nullptr;
    dockingAt_ = nullptr;
    state_ = State::Empty;
    saved_ = {};
    Show(handModel, false);
    return;
  }
  if (state_ != State::Examining || !controls || !examinePoint) return;
  const glm::vec2 drag = controls->Look();
  if (drag == glm::vec2(0)) return;
  // A drag sideways spins the object about the view's up axis, up and down about its right.
  Object& o = Held()->Owner();
  const Transform& view = examinePoint->transform;
  const glm::quat spin = glm::angleAxis(glm::radians(-drag.x * examineTurn), view.Up()) *
                         glm::angleAxis(glm::radians(-drag.y * examineTurn), view.Right());
  Tweens::Kill(o);  // a drag takes over from the motion to the eyes
  // It turns about its own middle, which stays where the examination put it.
  const glm::vec3 middle = Placement(*examinePoint, glm::quat(1, 0, 0, 0), examineShare) + centre_;
  o.transform.SetRotation(glm::normalize(spin * o.transform.Rotation()));
  o.transform.SetLocalPosition(middle - o.transform.LocalRotation() * centre_);
}

void Hand::OnDisable() {
  if (state_ == State::Examining) StopExamine();
}

}  // namespace ember::kits
