#pragma once
#include <glm/glm.hpp>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "content/crimescene/case_pieces.h"
#include "content/forest/sky.h"
#include "content/stage/stage.h"
#include "engine/core/ref.h"

/// Where a case's things stand: what its place builder gives the scene, which
/// places the car, the player, the evidence, the prints, the screen and the
/// cut-scenes from it.
namespace ember::crimescene {

struct CasePlace {
  glm::vec2 carStart;     // the car at the start, facing east
  glm::vec2 playerStart;  // beside it
  float playerStartYaw;
  float firstMarkX;   // the way-point across the road on the way
  glm::vec2 arrival;  // where the car stops at the scene
  glm::vec2 parked;   // the car, parked, from the arrival on
  float parkedYaw;
  glm::vec2 standAt;  // the player on foot at the scene
  float standYaw;
  glm::vec2 door;        // the zone in front of the door
  glm::vec3 table;       // over the table where the evidence is laid out
  glm::vec2 tableStand;  // in front of it, facing north
  struct Item {
    Evidence kind;
    glm::vec3 at;
    float yaw;
    glm::vec3 slot;  // its place on the table
  };
  std::vector<Item> items;
  struct Print {
    bool hand;
    glm::vec3 at;
    float yaw;
  };
  std::vector<Print> prints;
  glm::vec3 screen;  // the middle of the screen the video shows on
  float screenYaw;   // the way the screen faces
  Ref<Object> doorClosed, doorOpen;
  std::vector<stage::Shot> doorShots;    // the door opening and the look inside
  std::vector<stage::Shot> arrestShots;  // the arrest out in front
  glm::vec2 arrestCar;                   // where the police car pulls up
  forest::SkyTime sky = forest::SkyTime::Afternoon;
};

struct RoomPlan;
struct Room;

/// Puts up a case's building from its plan with the boxes the player cannot
/// walk through (each a middle on the floor and a size), and begins its place:
/// the car and the player at the west end of the street, facing east, the
/// door's leaves and the zone in front of the door.
Room BuildCaseRoom(World& world, Object& parent, const RoomPlan& plan,
                   std::initializer_list<std::pair<glm::vec2, glm::vec3>> blocks,
                   const std::shared_ptr<Material>& material, CasePlace& out);
/// The evidence laid out outdoors on the folding table at `table`: puts up the
/// table with its laptop and fills in the case's table, the place in front of
/// it, the screen, and the slots of `out.items`, left to right in their order.
void LayOutOutdoors(World& world, Object& parent, glm::vec2 table, const std::shared_ptr<Material>& material,
                    CasePlace& out);

/// The look inside through a front door at `door`: up to it, through it onto
/// `first`, then round to `last`; 7 s.
std::vector<stage::Shot> LookInsideShots(glm::vec2 door, glm::vec3 first, glm::vec3 last);
/// The arrest seen from the north pavement as the police car pulls up at `car`; 10 s.
std::vector<stage::Shot> ArrestShots(glm::vec2 car);

/// Level 1: the house on Alder Street, north of the road, with its front door to the south.
CasePlace BuildAlderHouse(World& world, Object& parent, const std::shared_ptr<Material>& material);
/// Level 2: the jeweller's on the corner, its window smashed in the afternoon.
CasePlace BuildJeweller(World& world, Object& parent, const std::shared_ptr<Material>& material);
/// Level 3: room 3 of the motel at the east end of the street, at night.
CasePlace BuildMotel(World& world, Object& parent, const std::shared_ptr<Material>& material);

}  // namespace ember::crimescene
