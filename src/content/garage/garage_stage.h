#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "content/vehicle/car.h"
#include "content/widgets/widgets.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

class GameLevel;

/// The pieces every garage job is staged from: markers, zones, guide arrows,
/// parked cars and the buttons the steps show.
namespace ember::garage {

/// Shows each of its objects when the level's step enters the object's range and
/// hides it when the step leaves it, so a zone or button is there only when using
/// it moves the level on. In between the object may hide itself (a zone used up).
class StepGate : public Component {
 public:
  struct Entry {
    Ref<Object> object;
    int from, until;  // shown while from <= ObjectiveCount < until
  };
  Ref<GameLevel> level;
  std::vector<Entry> entries;
  void Update() override;

 private:
  int seen_ = -1;
};

/// A zone that moves the level on once, when the player or the driven car is in it.
/// The driven car is also looked for by its middle, so a fast pass through a
/// zone that has just been shown still counts.
class StepZone : public Component {
 public:
  Ref<GameLevel> level;
  int atStep = 0;  // the step the level must be at for the zone to count
  void OnTriggerEnter(Collider& other) override;
  void Update() override;

 private:
  void Count();
};

/// An empty object at (x, z) on the pad, turned `yaw` degrees: a place the steps move things to.
Ref<Object> Marker(World& world, Object& parent, const std::string& name, glm::vec2 xz, float yaw);
/// A trigger box standing on the pad at (x, z).
Object& Zone(World& world, Object& parent, const char* name, glm::vec2 xz, glm::vec3 size);
/// A group of bobbing arrows at (x, height, z), hidden until its step shows it.
Ref<Object> Arrow(World& world, Object& parent, const std::string& name, const std::vector<glm::vec3>& spots);
/// A car that only shows: its body does not fall or collide, for the tow and the load-out.
vehicle::Car ShowCar(World& world, int variant, glm::vec2 at, float yaw, Object* parent = nullptr);
/// Names, places and hides a HUD button; its step shows it.
ButtonWidget Place(ButtonWidget w, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size);
/// The walk up to a parked car that jobs 4 and 5 begin with: a zone across the
/// road at `path` (step 0) and one round the car at `car` (step 1), each there
/// only at its step. They hang under "Zones" in `parent`; the path's zone is returned.
Object& WalkUpZones(World& world, Object& parent, GameLevel& level, StepGate& gate, glm::vec2 path, glm::vec2 car);
/// The player's hold for a tool, under the eye at `local`; kept when the rig already has one.
void HoldPoint(World& world, Object& eye, Ref<Object>& hold, const char* name, glm::vec3 local);

/// Shows the objective panel's text when the level reaches each step: what to
/// do next where the level's own objectives say nothing new.
class StepNotes : public Component {
 public:
  Ref<GameLevel> level;
  std::vector<std::pair<int, std::string>> notes;  // step, text
  void Update() override;

 private:
  int seen_ = 0;
};

}  // namespace ember::garage
