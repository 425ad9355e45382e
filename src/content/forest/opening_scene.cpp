/*
 * Turns the forest plan into two things the game switches on later: a timed camera flight that
 * ends at the player's spawn, and a set of hidden marker arrows. Both take their spots from the
 * default plan's landmarks and ground heights and hand their result to the hub, one as a timeline
 * and the other as entries in the level manager's arrow list. The arrows also read the camp and
 * crafting table through the hub, so those have to be in place first.
 */
#include "content/forest/opening_scene.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <functional>

#include "content/forest/plan.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"
#include "content/stage/stage.h"
#include "engine/animation/timeline.h"
#include "engine/core/portable_math.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/tuorial_script.h"

namespace ember::forest {
namespace {

using stage::Shot;

// Both the last shot's time and the timeline's length; it has to stay above 8.2, the time of the
// shot before it.
constexpr float kOpeningSeconds = 10;
constexpr float kEyeHeight = 1.62f;  // the rig's eye above its feet

// The radius is measured from the world origin, where the camp is centred. Height counts from the
// ground under that very point, so a shot over a hill rises with it.
glm::vec3 OnBearing(const ForestPlan& plan, float degrees, float radius, float height) {
  const float a = glm::radians(degrees);
  const glm::vec2 p = radius * portable::Bearing(a);
  return {p.x, plan.GroundHeight(p.x, p.y) + height, p.y};
}

}  // namespace

// The gate lies at about 48 degrees, so the first three shots stand at about 248, 168 and 88: an
// even 80 degrees every 3 seconds, while the radius shrinks from 48 to 30 to 17 m.
void BuildOpeningScene(World& world, GameManager& hub) {
  const ForestPlan& plan = DefaultPlan();
  const Landmarks& l = plan.landmarks;
  const float gate = l.gateAngle;
  const glm::vec3 fire = l.campCenter + glm::vec3(0, 0.8f, 0);
  const float yaw = glm::radians(l.spawnYaw);
  const glm::vec3 eye = l.playerSpawn + glm::vec3(0, kEyeHeight, 0);
  // A look target 12 m in front of the spawn at eye height. The last two shots share it, so the
  // camera closes in on the eye along a steady line of sight.
  const glm::vec3 ahead = eye + 12.0f * glm::vec3(portable::Sin(yaw), 0, portable::Cos(yaw));
  // High over the woods behind the camp, round over the lake path and the
  // tree line, low over the fence, and into the player's eyes at the spawn.
  const std::vector<Shot> shots = {
      {0, OnBearing(plan, gate + 200, 48, 24), fire},
      {3, OnBearing(plan, gate + 120, 30, 13), fire},
      {6, OnBearing(plan, gate + 40, 17, 5.5f), fire + glm::vec3(0, 0.5f, 0)},
      {8.2f, eye + glm::vec3(0, 1.6f, 0) - 2.5f * glm::normalize(ahead - eye), ahead},
      {kOpeningSeconds, eye, ahead},
  };

  Object& scene = world.CreateObject("StartScene");
  Object& rig = world.CreateObject("OpeningCamera", &scene);
  Object& lens = world.CreateObject("Lens", &rig);
  auto& camera = lens.AddComponent<Camera>();
  camera.fieldOfView = 62;  // the player's own, so the hand-over is seamless
  camera.nearClip = 0.08f;
  camera.farClip = 130;
  camera.depth = 10;  // over the player's view, which stays on through the opening
  // The player's camera has to exist by now; without one the opening camera is still built, but
  // covers nothing.
  if (Object* eye = world.FindWithTag("MainCamera"))
    lens.AddComponent<stage::TakesTheView>().covered = eye->GetComponent<Camera>();
  auto& timeline = scene.AddComponent<Timeline>();
  timeline.duration = kOpeningSeconds;
  timeline.Animation(rig, stage::CameraFlight("OpeningFlight", shots));
  scene.SetActive(false);
  hub.StartScene = timeline;
}

// Needs the hub's Env with its Camp, the level manager and its CraftingTable; only the crafting
// panel may be absent.
void BuildTutorialArrows(World& world, GameManager& hub) {
  Object& camp = *hub.Env->FindChild("Camp");
  const ForestPlan& plan = DefaultPlan();
  // Takes only x and z from the target and measures height from the ground, so where a model has
  // its origin does not matter.
  auto over = [&](const Object& target, float height) {
    const glm::vec3 p = target.transform.Position();
    return glm::vec3(p.x, plan.GroundHeight(p.x, p.z) + height, p.z);
  };
  // The chopping tree is the one nearest the gate, where the way out leads.
  Object* tree = nullptr;
  // Wrapped offsets never exceed 180, so the first candidate always beats 360. The tree is used
  // without a check below, which means ChoppableTrees must have at least one child.
  float best = 360;
  for (Object* candidate : camp.FindChild("ChoppableTrees")->Children()) {
    const glm::vec3 p = candidate->transform.Position();
    // The remainder takes the short way round the circle: a tree at -170 degrees against a gate at
    // 48 differs by -218, which wraps to 142.
    const float off =
        std::abs(std::remainder(glm::degrees(portable::Atan2(p.x, p.z)) - plan.landmarks.gateAngle, 360.0f));
    if (off < best) best = off, tree = candidate;
  }
  const Object& table = *hub.levelManager->CraftingTable;
  glm::vec3 metal{0};
  int pieces = 0;
  for (Object* piece : camp.Children())
    if (piece->tag == "Metal" && glm::distance(piece->transform.Position(), table.transform.Position()) < 3.5f)
      metal += piece->transform.Position(), ++pieces;
  // The arrow hangs over the middle of the pieces near the table; with none in reach it falls back
  // to the table and avoids dividing by zero.
  metal = pieces ? metal / float(pieces) : table.transform.Position();
  const glm::vec3 spots[] = {
      over(*tree, 4.2f),
      over(*camp.FindChild("FirePit"), 2.6f),
      over(table, 2.2f),
      over(*tree, 4.2f),
      glm::vec3(metal.x, plan.GroundHeight(metal.x, metal.z) + 1.3f, metal.z),
      over(table, 2.2f),
  };
  // One mesh and one material serve all the arrows, so a change to either shows on each of them.
  auto mesh = std::make_shared<Mesh>(stage::ArrowModel(), "TutorialArrow");
  auto material = std::make_shared<Material>();
  material->name = "TutorialArrow";
  material->kind = Material::Kind::Unlit;
  material->emission = palette::Shade(palette::kFlame, 0.35f);
  material->castShadows = false;
  Object& group = world.CreateObject("TutorialArrows");
  for (size_t i = 0; i < std::size(spots); ++i) {
    Object& arrow = world.CreateObject("Arrow " + std::to_string(i), &group);
    arrow.transform.SetLocalPosition(spots[i]);
    auto& renderer = arrow.AddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = material;
    arrow.AddComponent<stage::ArrowBob>();
    arrow.SetActive(false);
    // List order is the order of the spots. A target that comes up twice gets an arrow of its own
    // each time, so an index stands for a step, not a place.
    hub.levelManager->arrows.push_back(arrow);
  }
  // Opening the crafting panel puts away the arrow that led to the table.
  if (hub.CraftingPanal)
    if (auto* tutorial = hub.CraftingPanal->GetComponent<TuorialScript>()) {
      // Captured by value because the action outlives this function, and tested again when it
      // runs.
      Ref<TuorialScript> hooks = *tutorial;
      hub.CraftingPanal->AddComponent<stage::WhenShown>().action = [hooks] {
        if (hooks) hooks->OpenCrafting();
      };
    }
}

}  // namespace ember::forest
