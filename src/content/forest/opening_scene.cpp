#include "content/forest/opening_scene.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <functional>

#include "content/forest/plan.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"
#include "engine/animation/timeline.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/tuorial_script.h"

namespace ember::forest {
namespace {

constexpr float kOpeningSeconds = 10;
constexpr float kEyeHeight = 1.62f;  // the rig's eye above its feet

/// A stop on the camera's way: where it is, what it looks at, and when (seconds).
struct Shot {
  float time;
  glm::vec3 eye;
  glm::vec3 lookAt;
};

glm::vec3 OnBearing(const ForestPlan& plan, float degrees, float radius, float height) {
  const float a = glm::radians(degrees);
  const glm::vec2 p = radius * glm::vec2(std::sin(a), std::cos(a));
  return {p.x, plan.GroundHeight(p.x, p.y) + height, p.y};
}

glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

/// Pitch (down is positive) and heading of a look from `eye` toward `at`, in degrees.
glm::vec3 LookAngles(const glm::vec3& eye, const glm::vec3& at) {
  const glm::vec3 d = glm::normalize(at - eye);
  return {glm::degrees(-std::asin(d.y)), glm::degrees(std::atan2(d.x, d.z)), 0};
}

/// Samples a smooth path through the shots into a clip, easing out of the first
/// and into the last so the hand-over to the player's own view does not jolt.
std::shared_ptr<AnimationClip> CameraFlight(const std::vector<Shot>& shots) {
  auto clip = std::make_shared<AnimationClip>("OpeningFlight", shots.back().time);
  const int n = static_cast<int>(shots.size());
  auto at = [&](int i) { return shots[std::clamp(i, 0, n - 1)]; };
  float previousYaw = 0;
  bool first = true;
  constexpr int kSamples = 80;
  for (int s = 0; s <= kSamples; ++s) {
    const float u = float(s) / kSamples;
    const float eased = u * u * (3 - 2 * u);
    const float time = eased * shots.back().time;
    int i = 0;
    while (i < n - 2 && shots[i + 1].time <= time) ++i;
    const float span = shots[i + 1].time - shots[i].time;
    const float k = std::clamp((time - shots[i].time) / span, 0.0f, 1.0f);
    const glm::vec3 eye = CatmullRom(at(i - 1).eye, at(i).eye, at(i + 1).eye, at(i + 2).eye, k);
    const glm::vec3 look = CatmullRom(at(i - 1).lookAt, at(i).lookAt, at(i + 1).lookAt, at(i + 2).lookAt, k);
    glm::vec3 angles = LookAngles(eye, look);
    // Keep the heading continuous so the turn never spins the long way round.
    if (!first) angles.y = previousYaw + std::remainder(angles.y - previousYaw, 360.0f);
    previousYaw = angles.y;
    first = false;
    const float t = u * shots.back().time;
    clip->Position("", t, eye);
    clip->Rotation("", t, angles);
  }
  return clip;
}

/// A bright arrow pointing down, some 0.9 m long.
MeshData ArrowModel() {
  const Color face = palette::kFlame, edge = palette::kEmber;
  models::Model model;
  model.Add(models::Box({0.16f, 0.5f, 0.16f}, face, 0.03f), {0, 0.55f, 0});
  model.Add(models::Extrude({{-0.32f, 0}, {0.32f, 0}, {0, -0.4f}}, 0.16f, edge), {0, 0.32f, 0});
  return model.Finish(0.04f, 61);
}

/// Bobs and turns a tutorial arrow so it catches the eye from across the camp.
class ArrowBob : public Component {
 public:
  glm::vec3 home{0};
  void Start() override { home = Owner().transform.LocalPosition(); }
  void Update() override {
    const float t = static_cast<float>(GetWorld().time.time);
    Owner().transform.SetLocalPosition(home + glm::vec3(0, 0.18f * std::sin(t * 3.2f), 0));
    Owner().transform.SetLocalEulerAngles({0, t * 90, 0});
  }
};

/// While shown, the view it holds is the only one drawn: the player's camera
/// underneath is switched off, and back on when this one goes.
class TakesTheView : public Component {
 public:
  Ref<Camera> covered;
  void OnEnable() override {
    switchedOff_ = covered && covered->Enabled();
    if (switchedOff_) covered->SetEnabled(false);
  }
  void OnDisable() override {
    if (switchedOff_ && covered) covered->SetEnabled(true);
    switchedOff_ = false;
  }

 private:
  bool switchedOff_ = false;
};

/// Runs an action each time its object is shown.
class WhenShown : public Component {
 public:
  std::function<void()> action;
  void OnEnable() override {
    if (action) action();
  }
};

}  // namespace

void BuildOpeningScene(World& world, GameManager& hub) {
  const ForestPlan& plan = DefaultPlan();
  const Landmarks& l = plan.landmarks;
  const float gate = l.gateAngle;
  const glm::vec3 fire = l.campCenter + glm::vec3(0, 0.8f, 0);
  const float yaw = glm::radians(l.spawnYaw);
  const glm::vec3 eye = l.playerSpawn + glm::vec3(0, kEyeHeight, 0);
  const glm::vec3 ahead = eye + 12.0f * glm::vec3(std::sin(yaw), 0, std::cos(yaw));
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
  if (Object* eye = world.FindWithTag("MainCamera"))
    lens.AddComponent<TakesTheView>().covered = eye->GetComponent<Camera>();
  auto& timeline = scene.AddComponent<Timeline>();
  timeline.duration = kOpeningSeconds;
  timeline.Animation(rig, CameraFlight(shots));
  scene.SetActive(false);
  hub.StartScene = timeline;
}

void BuildTutorialArrows(World& world, GameManager& hub) {
  Object& camp = *hub.Env->FindChild("Camp");
  const ForestPlan& plan = DefaultPlan();
  auto over = [&](const Object& target, float height) {
    const glm::vec3 p = target.transform.Position();
    return glm::vec3(p.x, plan.GroundHeight(p.x, p.z) + height, p.z);
  };
  // The chopping tree is the one nearest the gate, where the way out leads.
  Object* tree = nullptr;
  float best = 360;
  for (Object* candidate : camp.FindChild("ChoppableTrees")->Children()) {
    const glm::vec3 p = candidate->transform.Position();
    const float off = std::abs(std::remainder(glm::degrees(std::atan2(p.x, p.z)) - plan.landmarks.gateAngle, 360.0f));
    if (off < best) best = off, tree = candidate;
  }
  const Object& table = *hub.levelManager->CraftingTable;
  glm::vec3 metal{0};
  int pieces = 0;
  for (Object* piece : camp.Children())
    if (piece->tag == "Metal" && glm::distance(piece->transform.Position(), table.transform.Position()) < 3.5f)
      metal += piece->transform.Position(), ++pieces;
  metal = pieces ? metal / float(pieces) : table.transform.Position();
  const glm::vec3 spots[] = {
      over(*tree, 4.2f),
      over(*camp.FindChild("FirePit"), 2.6f),
      over(table, 2.2f),
      over(*tree, 4.2f),
      glm::vec3(metal.x, plan.GroundHeight(metal.x, metal.z) + 1.3f, metal.z),
      over(table, 2.2f),
  };
  auto mesh = std::make_shared<Mesh>(ArrowModel(), "TutorialArrow");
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
    arrow.AddComponent<ArrowBob>();
    arrow.SetActive(false);
    hub.levelManager->arrows.push_back(arrow);
  }
  // Opening the crafting panel puts away the arrow that led to the table.
  if (hub.CraftingPanal)
    if (auto* tutorial = hub.CraftingPanal->GetComponent<TuorialScript>()) {
      Ref<TuorialScript> hooks = *tutorial;
      hub.CraftingPanal->AddComponent<WhenShown>().action = [hooks] {
        if (hooks) hooks->OpenCrafting();
      };
    }
}

}  // namespace ember::forest
