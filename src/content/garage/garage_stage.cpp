/*
 * Runs a garage job's steps off one number, the level's ObjectiveCount, and builds the props those
 * steps use. A StepZone calls ObjectiveCheck when the player or the driven car is in it. StepGate
 * and StepNotes compare the count with the last one they saw and act only when it differs. Zones
 * and gate do not call each other, so a zone's atStep has to agree with its range in the gate's
 * entries.
 */
#include "content/garage/garage_stage.h"

#include "content/garage/garage_place.h"
#include "content/stage/stage.h"
#include "content/widgets/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/game_level.h"
#include "kits/vehicle/vehicle_controller.h"

namespace ember::garage {

void StepGate::Update() {
  // seen_ starts at -1, so the first update applies step 0 too. Acting only on a change lets an
  // object that hid itself stay hidden for the rest of its step.
  if (!level || level->ObjectiveCount == seen_) return;
  seen_ = level->ObjectiveCount;
  for (Entry& e : entries) {
    const bool on = seen_ >= e.from && seen_ < e.until;
    if (e.object && e.object->ActiveSelf() != on) e.object->SetActive(on);
  }
}

void StepZone::OnTriggerEnter(Collider& other) {
  if (other.Owner().CompareTag("Player")) Count();
}

void StepZone::Update() {
  if (!level || !level->CurrentCar) return;
  const Object& car = level->CurrentCar->Owner();
  const Collider* box = GetComponent<Collider>();
  // A car that is still hidden has a position as well, so it must be active to count.
  if (box && car.ActiveInHierarchy() && box->WorldBounds().Contains(car.transform.Position() + glm::vec3(0, 0.6f, 0)))
    Count();
}

void StepZone::Count() {
  // The trigger and the per-frame test both end here; once the count has left atStep, further
  // calls do nothing.
  if (!level || level->ObjectiveCount != atStep) return;
  level->ObjectiveCheck();
}

Ref<Object> Marker(World& world, Object& parent, const std::string& name, glm::vec2 xz, float yaw) {
  Object& o = world.CreateObject(name, &parent);
  o.transform.SetPosition(OnPad(xz));
  o.transform.SetEulerAngles({0, yaw, 0});
  return o;
}

Object& Zone(World& world, Object& parent, const char* name, glm::vec2 xz, glm::vec3 size) {
  return stage::TriggerZone(world, parent, name, OnPad(xz), size);
}

Ref<Object> Arrow(World& world, Object& parent, const std::string& name, const std::vector<glm::vec3>& spots) {
  std::vector<glm::vec3> onPad;
  onPad.reserve(spots.size());
  // A spot {-15.5, 2.6, 12.6} becomes the pad point x -15.5, z 12.6, raised by 2.6 metres.
  for (const glm::vec3& s : spots) onPad.push_back(OnPad({s.x, s.z}, s.y));
  return stage::GuideArrows(world, parent, name, onPad);
}

vehicle::Car ShowCar(World& world, int variant, glm::vec2 at, float yaw, Object* parent) {
  vehicle::Car car = vehicle::BuildCar(world, variant, OnPad(at, 0.1f), yaw, parent);
  Object& body = car.controller->Owner();
  if (auto* rb = body.GetComponent<Rigidbody>()) rb->isKinematic = true;
  if (auto* box = body.GetComponent<BoxCollider>()) box->SetEnabled(false);
  return car;
}

ButtonWidget Place(ButtonWidget w, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  w.root->SetName(name);
  w.root->GetComponent<UiRect>()->Anchor(anchor, at, size);
  w.root->SetActive(false);
  return w;
}
Object& WalkUpZones(World& world, Object& parent, GameLevel& level, StepGate& gate, glm::vec2 path, glm::vec2 car) {
  Object& zones = world.CreateObject("Zones", &parent);
  Object& road = Zone(world, zones, "PathZone", path, {2, 3, 9});
  Object& byCar = Zone(world, zones, "CarZone", car, {7, 3, 7.5f});
  int step = 0;
  for (Object* zone : {&road, &byCar}) {
    auto& counts = zone->AddComponent<StepZone>();
    counts.level = level;
    counts.atStep = step;
    // PathZone gets step 0 and the range 0 to 1, CarZone step 1 and the range 1 to 2, the upper
    // end left out.
    gate.entries.push_back({*zone, step, step + 1});
    ++step;
  }
  return road;
}

void HoldPoint(World& world, Object& eye, Ref<Object>& hold, const char* name, glm::vec3 local) {
  if (hold) return;
  Object& point = world.CreateObject(name, &eye);
  point.transform.SetLocalPosition(local);
  hold = point;
}

void StepNotes::Update() {
  // This seen_ starts at 0, unlike StepGate's, so a note for step 0 is not shown at the start.
  if (!level || level->ObjectiveCount == seen_) return;
  seen_ = level->ObjectiveCount;
  for (const auto& [step, text] : notes)
    if (step == seen_ && GameManager::Instance) GameManager::Instance->ShowObjectiveePanalWithTxt(text);
}

}  // namespace ember::garage
