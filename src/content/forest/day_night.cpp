#include "content/forest/day_night.h"

#include "content/forest/world_clock.h"
#include "content/palette.h"
#include "engine/render/render_settings.h"

namespace ember::forest {
namespace {

/// Day fractions of the sun's ramps: it rises from 5.8 h to 8.6 h and sets
/// from 15.8 h to 18.2 h, when the night's colours take over.
constexpr glm::vec2 kMorning{0.24f, 0.36f};
constexpr glm::vec2 kAfternoon{0.66f, 0.76f};

/// The sky and the fog follow the clock: the sky's "day" is the clock's sky
/// value turned round (1 by day), and the fog closes in at night.
class SkyFollowsClock : public Component {
 public:
  Ref<Melvar::LightingManager> clock;
  void LateUpdate() override {
    auto& settings = GetWorld().Get<RenderSettings>();
    const float night = clock->skyboxParam;
    if (settings.skybox) settings.skybox->SetFloat("day", 1 - night);
    // By night the woods close in: past 40 m there is only the dark.
    settings.fogStart = glm::mix(28.0f, 5.0f, night);
    settings.fogEnd = glm::mix(125.0f, 42.0f, night);
    // No shadow from a sun below the hills.
    if (Light* sun = settings.sun.Get()) sun->SetEnabled(sun->intensity > 0.01f);
  }
};

}  // namespace

std::shared_ptr<Melvar::LightingPreset> ForestDayPreset() {
  auto preset = std::make_shared<Melvar::LightingPreset>();
  const Color night = Rgb(0x1f2c46), dawn = Rgb(0x4a4658), day = Rgb(0x6a7488);
  preset->AmbientColor = {{0, night},   {0.23f, night}, {0.29f, dawn},  {0.36f, day},
                          {0.66f, day}, {0.72f, dawn},  {0.77f, night}, {1, night}};
  const Color low = Rgb(0xff9a5c);
  preset->DirectionalColor = {{0, low},     {0.25f, low}, {0.36f, palette::kSunLight}, {0.66f, palette::kSunLight},
                              {0.76f, low}, {1, low}};
  const Color fogNight = Rgb(0x111a2a), fogDusk = Rgb(0x7a6670), fogDay = Rgb(0xb9b7ae);
  preset->FogColor = {{0, fogNight},   {0.23f, fogNight}, {0.29f, fogDusk},  {0.36f, fogDay},
                      {0.66f, fogDay}, {0.72f, fogDusk},  {0.77f, fogNight}, {1, fogNight}};
  return preset;
}

Melvar::LightingManager& BuildWorldClock(World& world) {
  Object& object = world.CreateObject("WorldClock");
  auto& clock = object.AddComponent<Melvar::LightingManager>();
  TuneClock(clock);
  clock.Preset = ForestDayPreset();
  auto& settings = world.Get<RenderSettings>();
  clock.SunDirectionalLight = settings.sun;
  clock.MoonDirectionalLight = settings.moon;
  clock.IsMoonActive = true;
  clock.IsMoonRotationOn = true;
  clock.MoonIntensity = {0, 0.42f};
  clock.MoonShadowStrength = 0.5f;
  clock.morningInterval = kMorning;
  clock.afterNoonInterval = kAfternoon;
  clock.lightIntensity = {0, 1.15f};
  clock.IsShadowChangeOn = true;
  clock.shadowStrength = 0.75f;
  object.AddComponent<SkyFollowsClock>().clock = clock;
  return clock;
}

}  // namespace ember::forest
