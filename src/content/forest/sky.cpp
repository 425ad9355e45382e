/*
 * Builds the forest's sun and moon and switches the whole sky between three fixed looks. BuildSky
 * stores the skybox and both lights in the world's RenderSettings, and SetSkyTime finds them there
 * later, so it needs only the world. Each call writes one complete look outright, with no blending
 * of its own.
 */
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
  world.Get<RenderSettings>().skybox = materials.sky;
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
  world.Get<RenderSettings>().sun = Ref<Light>(sun);

  Object& moonObject = world.CreateObject("Moon", &sky);
  moonObject.transform.SetLocalEulerAngles({40, 230, 0});
  auto& moon = moonObject.AddComponent<Light>();
  moon.type = Light::Type::Directional;
  moon.color = palette::kMoonLight;
  world.Get<RenderSettings>().moon = Ref<Light>(moon);

  // Comes last because it reaches the lights through the settings filled above; it also gives the
  // moon its first intensity.
  SetSkyTime(world, SkyTime::Afternoon);
}

void SetSkyTime(World& world, SkyTime time) {
  /// One look: the sun's height and strength, the moon's, and the air.
  struct Look {
    float sunPitch, sunIntensity, moonIntensity, day;
    Color sunColor, ambient, fog;
    float fogStart, fogEnd;
  };
  static const Look kLooks[] = {
      {28, 1.15f, 0, 1, palette::kSunLight, Rgb(0x6a7488), Rgb(0xb9b7ae), 28, 125},
      {9, 0.75f, 0.05f, 0.45f, Rgb(0xffa468), Rgb(0x4a4658), Rgb(0x8a7470), 22, 105},
      {-20, 0, 0.3f, 0, palette::kMoonLight, Rgb(0x1e2a40), Rgb(0x141c2b), 10, 80},
  };
  // The enum value is the row number, so the rows must keep the order Afternoon, Dusk, Night: Dusk
  // is 1 and gets the sun at 9 degrees with fog from 22 to 105.
  const Look& look = kLooks[static_cast<int>(time)];
  auto& settings = world.Get<RenderSettings>();
  if (Light* sun = settings.sun.Get()) {
    sun->Owner().transform.SetLocalEulerAngles({look.sunPitch, 62, 0});
    sun->intensity = look.sunIntensity;
    sun->color = look.sunColor;
    // Night's intensity of 0 switches the sun off; going back to a look with 0.75 or 1.15 switches
    // it on again.
    sun->SetEnabled(look.sunIntensity > 0);
  }
  if (Light* moon = settings.moon.Get()) moon->intensity = look.moonIntensity;
  if (settings.skybox) settings.skybox->SetFloat("day", look.day);
  settings.ambientColor = look.ambient;
  settings.fogColor = look.fog;
  settings.fogStart = look.fogStart;
  settings.fogEnd = look.fogEnd;
}

}  // namespace ember::forest
