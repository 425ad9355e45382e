#include <cmath>

#include "content/forest/forest_world.h"
#include "content/forest/plan.h"
#include "content/forest/sky.h"
#include "content/frontend/frontend_scenes.h"
#include "engine/animation/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace ember::frontend {
namespace {

/// The menu's slow view of the camp: the camera sways along an arc round the
/// fire, and the fire's light breathes.
class CampView : public Component {
 public:
  glm::vec3 fire{0};
  float radius = 7.5f;      // metres from the fire
  float eyeHeight = 1.9f;   // metres over the ground
  float centreBearing = 0;  // degrees: where the arc is centred
  float swing = 18;         // degrees each way
  float period = 70;        // seconds for one sway there and back
  Ref<Light> fireLight;
  float baseIntensity = 2.4f;

  void Update() override {
    const auto t = static_cast<float>(GetWorld().time.time);
    const float bearing = glm::radians(centreBearing + swing * std::sin(t * 6.2832f / period));
    const forest::ForestPlan& plan = forest::DefaultPlan();
    glm::vec3 eye = fire + glm::vec3(std::sin(bearing), 0, std::cos(bearing)) * radius;
    eye.y = plan.GroundHeight(eye.x, eye.z) + eyeHeight;
    GetTransform().SetPosition(eye);
    GetTransform().LookAt(fire + glm::vec3(0, 0.7f, 0));
    if (Light* light = fireLight.Get())
      light->intensity = baseIntensity * (0.9f + 0.06f * std::sin(t * 9.1f) + 0.04f * std::sin(t * 23.7f));
  }
};

/// Flames and a few sparks over the fire pit, so the camp reads as alive.
void AddFlames(World& world, Object& parent, glm::vec3 at) {
  Object& flames = world.CreateObject("MenuFlames", &parent);
  flames.transform.SetPosition(at);
  flames.transform.SetEulerAngles({-90, 0, 0});  // the cone opens upwards
  auto& fire = flames.AddComponent<ParticleSystem>();
  fire.shape = ParticleSystem::Shape::Cone;
  fire.angle = 10;
  fire.radius = 0.28f;
  fire.startSpeed = {0.7f, 1.3f};
  fire.startLifetime = {0.5f, 0.9f};
  fire.startSize = {0.35f, 0.6f};
  fire.startRotation = {0, 360};
  fire.angularVelocity = {-90, 90};
  fire.startColor = {Rgb(0xffc15a), Rgb(0xff7a1f)};
  fire.rateOverTime = 45;
  fire.sizeOverLifetime.Add(0, 0.6f);
  fire.sizeOverLifetime.Add(0.3f, 1);
  fire.sizeOverLifetime.Add(1, 0.15f);
  fire.colorOverLifetime = {{0, Rgb(0xffffff, 0.9f)}, {0.6f, Rgb(0xff6a1a, 0.6f)}, {1, Rgb(0x801a00, 0)}};
  fire.look = ParticleSystem::Look::Triangle;

  Object& sparkObject = world.CreateObject("MenuSparks", &parent);
  sparkObject.transform.SetPosition(at + glm::vec3(0, 0.3f, 0));
  sparkObject.transform.SetEulerAngles({-90, 0, 0});
  auto& sparks = sparkObject.AddComponent<ParticleSystem>();
  sparks.angle = 25;
  sparks.radius = 0.2f;
  sparks.startSpeed = {1.2f, 2.4f};
  sparks.startLifetime = {1.0f, 1.8f};
  sparks.startSize = {0.03f, 0.06f};
  sparks.startColor = {Rgb(0xffd080), Rgb(0xff8a30)};
  sparks.rateOverTime = 7;
  sparks.drag = 0.4f;
  sparks.stretch = 0.05f;
  sparks.colorOverLifetime = {{0, Rgb(0xffffff, 1)}, {1, Rgb(0xff4000, 0)}};
}

void BuildMenuEnv(Object& root) {
  World& world = root.GetWorld();
  forest::BuildForestWorld(root);
  forest::SetSkyTime(world, forest::SkyTime::Dusk);
  const forest::Landmarks& l = forest::DefaultPlan().landmarks;

  Object& eye = world.CreateObject("Menu Camera", &root);
  eye.tag = "MainCamera";
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 52;
  camera.farClip = 130;
  auto& view = eye.AddComponent<CampView>();
  view.fire = l.campCenter;
  // Look across the fire towards the tent, with the woods behind.
  view.centreBearing = l.spawnYaw + 180;
  AddFlames(world, root, l.campCenter + glm::vec3(0, 0.2f, 0));
  for (Light* light : root.GetComponentsInChildren<Light>(true))
    if (light->Owner().Name() == "FireLight") view.fireLight = light;
}

}  // namespace

void RegisterMenuTemplates(World& world) { world.templates.Add("MenuEnv", BuildMenuEnv); }

}  // namespace ember::frontend
