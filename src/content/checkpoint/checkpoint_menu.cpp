#include <cmath>

#include "content/checkpoint/checkpoint_scene.h"
#include "content/checkpoint/levels.h"
#include "content/checkpoint/outbreak_plan.h"
#include "content/checkpoint/people.h"
#include "content/checkpoint/places.h"
#include "content/forest/sky.h"
#include "content/frontend/menu_parts.h"
#include "content/frontend/menu_views.h"
#include "engine/render/camera.h"

namespace ember::checkpoint {
namespace {

using namespace place;

/// The checkpoint at dusk, with its soldier at the barrier and a queue waiting.
void BuildCheckpointMenuEnv(Object& root) {
  World& world = root.GetWorld();
  OutbreakWorld place = BuildOutbreakWorld(world);
  place.root->SetParent(&root, false);
  place.bunker->SetActive(false);
  forest::SetSkyTime(world, forest::SkyTime::Dusk);

  const PeopleMaterials people = MakePeopleMaterials(place.props);
  BuildSoldier(world, &root, "Guard", 1, OnGround({-27.6f, -31.4f}), 200, place.props);
  const Health queue[] = {Health::Healthy, Health::HalfInfected, Health::Healthy, Health::Infected};
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 at = kQueueHead - glm::vec2(kQueueStep * static_cast<float>(i), 0);
    const glm::vec2 desk = kDesk - at;
    BuildCivilian(world, &root, "Waiting " + std::to_string(i + 1), queue[i], i * 3 + 2, OnGround(at),
                  glm::degrees(std::atan2(desk.x, desk.y)), people);
  }

  Object& eye = world.CreateObject("Menu Camera", &root);
  eye.tag = "MainCamera";
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 52;
  camera.farClip = 130;
  // A slow look at the checkpoint from the road: the barrier, the desk and the queue stay in view.
  auto& view = eye.AddComponent<frontend::DriftView>();
  view.from = {-16, kRoadZ - 4.5f};
  view.towards = {-31, -32.2f};
  view.height = 2.4f;
  view.ground = OnGround;
}

}  // namespace

void BuildCheckpointMenu(World& world) {
  static const frontend::MenuTheme theme = [] {
    frontend::MenuTheme t{
        "CHECKPOINT",
        "The dead are at the gates. Decide who lives.",
        "Choose your level",
        "LEVEL",
        {},
        "The road is closed",
        "Report to the checkpoint. The queue is already waiting...",
        "Welcome to the checkpoint",
        "The sickness spreads from town to town. You stand at the last road out of the valley: examine "
        "everyone who comes, stop the dead and get the living through.",
    };
    for (int i = 0; i < kLevelCount; ++i) t.missions.push_back({Level(i).objective, Level(i).reward});
    return t;
  }();
  // The menu's backdrop is this mode's own place, in place of the forest's camp.
  world.templates.Add("MenuEnv", BuildCheckpointMenuEnv);
  frontend::BuildThemedMenuScene(world, theme);
}

}  // namespace ember::checkpoint
