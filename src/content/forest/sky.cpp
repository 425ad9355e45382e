#include "content/forest/sky.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "content/models/catalogue.h"
#include "content/palette.h"
#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"

namespace ember::forest {

void BuildSky(Object& root, const ForestMaterials& materials) {
  World& world = root.GetWorld();
  auto& settings = world.Get<RenderSettings>();
  settings.skybox = materials.sky;
  settings.ambientColor = Rgb(0x6a7488);
  settings.fog = true;
  settings.fogColor = Rgb(0xb9b7ae);
  settings.fogStart = 28;
  settings.fogEnd = 125;

  Object& sky = world.CreateObject("Sky", &root);
  // Low in the west-south-west: long shadows through the trunks.
  Object& sunObject = world.CreateObject("Sun", &sky);
  sunObject.transform.SetLocalEulerAngles({28, 62, 0});
  auto& sun = sunObject.AddComponent<Light>();
  sun.type = Light::Type::Directional;
  sun.color = palette::kSunLight;
  sun.intensity = 1.15f;
  sun.shadows = true;
  sun.shadowStrength = 0.75f;
  settings.sun = Ref<Light>(sun);

  Object& moonObject = world.CreateObject("Moon", &sky);
  moonObject.transform.SetLocalEulerAngles({40, 230, 0});
  auto& moon = moonObject.AddComponent<Light>();
  moon.type = Light::Type::Directional;
  moon.color = palette::kMoonLight;
  moon.intensity = 0;  // the day cycle raises it at night
  settings.moon = Ref<Light>(moon);

  Object& clouds = world.CreateObject("Clouds", &sky);
  for (int i = 0; i < 14; ++i) {
    const float bearing = glm::two_pi<float>() * i / 14 + 0.2f * (i % 3);
    const float distance = 150 + 30 * ((i * 7) % 4) / 3.0f;
    Object& cloud = world.CreateObject(fmt::format("Cloud {}", i), &clouds);
    cloud.transform.SetLocalPosition({distance * glm::sin(bearing), 62 + 6 * (i % 4), distance * glm::cos(bearing)});
    cloud.transform.SetLocalEulerAngles({0, glm::degrees(bearing) + 90, 0});
    cloud.transform.SetLocalScale(glm::vec3(1.2f + 0.15f * (i % 3)));
    auto& renderer = cloud.AddComponent<MeshRenderer>();
    renderer.mesh = models::ModelMesh(world, i % 2 ? "CloudA" : "CloudB");
    renderer.material = materials.clouds;
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    renderer.isStatic = true;
  }
}

}  // namespace ember::forest
