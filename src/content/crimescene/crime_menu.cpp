#include "content/checkpoint/props.h"
#include "content/crimescene/case_pieces.h"
#include "content/crimescene/case_place.h"
#include "content/crimescene/crime_levels.h"
#include "content/crimescene/crime_scene.h"
#include "content/crimescene/town.h"
#include "content/forest/sky.h"
#include "content/frontend/menu_parts.h"
#include "content/frontend/menu_views.h"
#include "engine/render/camera.h"

namespace ember::crimescene {
namespace {

/// Alder Street at dusk: the first case's house behind the tape, a patrol car
/// at the kerb with its lights going, and the evening traffic.
void BuildCrimeSceneMenuEnv(Object& root) {
  World& world = root.GetWorld();
  Town town = BuildTown(world, {{24, 13, 9}});
  town.root->SetParent(&root, false);
  BuildAlderHouse(world, *town.root, town.props);
  forest::SetSkyTime(world, forest::SkyTime::Dusk);
  town.traffic->SetActive(true);

  for (float x : {20.5f, 22.5f, 25.5f, 27.5f})
    checkpoint::PlaceProp(world, *town.root, "TapePost", {x, 7.4f}, 0, town.props)
        .transform.SetPosition(OnStreet({x, 7.4f}));
  BuildPoliceCar(world, *town.root, OnStreet({21, street::kRoadHalf + 1.3f}, 0.26f),
                 90);  // up on the pavement, out of the traffic

  Object& eye = world.CreateObject("Menu Camera", &root);
  eye.tag = "MainCamera";
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 55;
  camera.farClip = 120;
  // A slow drift along the south pavement, the taped-off house and the patrol car in view.
  auto& view = eye.AddComponent<frontend::DriftView>();
  view.from = {22, -7.5f};
  view.towards = {25.2f, 7};
  view.drift = 3;
  view.height = 1.9f;
  view.lookHeight = 1.6f;
  view.ground = OnStreet;
}

}  // namespace

void BuildCrimeSceneMenu(World& world) {
  static const frontend::MenuTheme theme = [] {
    frontend::MenuTheme t{
        "CRIME SCENE",
        "Every print tells a story. Find the one who left it.",
        "Choose your case",
        "CASE",
        {},
        "The scene is sealed",
        "The patrol is holding the tape for you...",
        "Welcome, detective",
        "The town has had a bad week. Drive out to each scene, search it with your magnifier, bag the "
        "evidence and name the one who did it.",
    };
    for (int i = 0; i < kLevelCount; ++i) t.missions.push_back({Level(i).objective, Level(i).reward});
    return t;
  }();
  // The menu's backdrop is the town of the cases, in place of the forest's camp.
  world.templates.Add("MenuEnv", BuildCrimeSceneMenuEnv);
  frontend::BuildThemedMenuScene(world, theme);
}

}  // namespace ember::crimescene
