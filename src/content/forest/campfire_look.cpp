/*
 * Builds the look of the campfire from particle emitters, a mesh of embers and a point light. What
 * burns steadily hangs under one Flames object, so switching that object off puts out flames,
 * smoke, embers and light together. The burst for a new level sits beside it under the pit, so it
 * does not depend on Flames being active, and it waits to be played.
 */
#include "content/forest/campfire_look.h"

#include "content/models/catalogue.h"
#include "content/palette.h"
#include "engine/animation/particle_system.h"
#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace ember::forest {
namespace {

/// An emitter pointing up (its cone opens along +z, turned to +y).
ParticleSystem& Emitter(Object& parent, const char* name, float height) {
  // The height is in the parent's space. The turn of -90 degrees about x makes the emitter's local
  // z the upward axis, so callers give their cone angles as a spread around straight up.
  Object& o = parent.GetWorld().CreateObject(name, &parent);
  o.transform.SetLocalPosition({0, height, 0});
  o.transform.SetLocalEulerAngles({-90, 0, 0});
  return o.AddComponent<ParticleSystem>();
}

void AddFlames(Object& flames) {
  // Tongues of flame: short-lived, rising fast and shrinking from yellow to deep red.
  auto& fire = Emitter(flames, "FlameParticles", 0.25f);
  fire.shape = ParticleSystem::Shape::Cone;
  fire.radius = 0.32f;
  fire.angle = 8;
  // Rate times lifetime gives the number alive: at most about 46 * 0.8 = 37 flames, well under the
  // cap of 80. Check the cap again when raising either.
  fire.rateOverTime = 46;
  fire.startLifetime = {0.45f, 0.8f};
  fire.startSpeed = {1.1f, 1.8f};
  fire.startSize = {0.34f, 0.5f};
  fire.startRotation = {0, 360};
  fire.angularVelocity = {-90, 90};
  fire.look = ParticleSystem::Look::Triangle;
  fire.sizeOverLifetime = Curve{{0, 0.7f}, {0.25f, 1}, {1, 0.1f}};
  // The last key has zero alpha, so a flame fades out instead of vanishing at the end of its life.
  fire.colorOverLifetime = Gradient{{0, Rgb(0xffe27a)}, {0.35f, Rgb(0xff8a24)}, {1, Rgb(0x9a1e08, 0)}};
  fire.maxParticles = 80;

  // A hot core low in the pit.
  auto& core = Emitter(flames, "FlameCore", 0.18f);
  core.radius = 0.18f;
  core.angle = 4;
  core.rateOverTime = 24;
  core.startLifetime = {0.3f, 0.45f};
  core.startSpeed = {0.6f, 0.9f};
  core.startSize = {0.3f, 0.4f};
  core.look = ParticleSystem::Look::Triangle;
  core.sizeOverLifetime = Curve{{0, 1}, {1, 0.2f}};
  core.colorOverLifetime = Gradient{{0, Rgb(0xfff4c0)}, {1, Rgb(0xff9a30, 0)}};
  core.maxParticles = 30;

  // Sparks: few, quick, streaking upward and drifting.
  auto& sparks = Emitter(flames, "Sparks", 0.4f);
  sparks.radius = 0.25f;
  sparks.angle = 22;
  sparks.rateOverTime = 7;
  sparks.startLifetime = {0.9f, 1.8f};
  sparks.startSpeed = {1.6f, 3.2f};
  sparks.startSize = {0.03f, 0.05f};
  // Negative gravity keeps lifting the sparks while drag eats up their starting speed.
  sparks.gravityModifier = -0.05f;
  sparks.drag = 0.6f;
  sparks.stretch = 0.05f;
  sparks.colorOverLifetime = Gradient{{0, Rgb(0xffd070)}, {0.6f, Rgb(0xff7020)}, {1, Rgb(0xa02008, 0)}};
  sparks.maxParticles = 40;

  // Smoke: slow grey puffs that widen and fade above the flames.
  auto& smoke = Emitter(flames, "Smoke", 1.1f);
  smoke.radius = 0.2f;
  smoke.angle = 12;
  smoke.rateOverTime = 7;
  smoke.startLifetime = {3.5f, 5};
  smoke.startSpeed = {0.5f, 0.8f};
  smoke.startSize = {0.35f, 0.55f};
  smoke.startRotation = {0, 360};
  smoke.angularVelocity = {-20, 20};
  smoke.drag = 0.15f;
  // Alpha blending lets the grey puffs dim what is behind them; the gradient below stays at or
  // under 0.16 alpha, so the fire still shows through.
  smoke.blend = Material::Blend::Transparent;
  smoke.sizeOverLifetime = Curve{{0, 0.6f}, {1, 2.6f}};
  smoke.look = ParticleSystem::Look::Triangle;
  smoke.colorOverLifetime = Gradient{{0, Rgb(0x3a3532, 0)}, {0.2f, Rgb(0x4a4440, 0.16f)}, {1, Rgb(0x6a6460, 0)}};
  // At 7 a second and 3.5 to 5 seconds of life, about 30 puffs are alive at once, so a higher rate
  // or longer life needs a higher cap.
  smoke.maxParticles = 30;
}

}  // namespace

void BuildFireLook(Object& pit, const ForestMaterials& materials) {
  World& world = pit.GetWorld();
  Object& flames = world.CreateObject("Flames", &pit);
  Object& embers = world.CreateObject("Embers", &flames);
  auto& glow = embers.AddComponent<MeshRenderer>();
  glow.mesh = models::ModelMesh(world, "CampfireEmbers");
  glow.material = materials.embers;
  // The embers lie right under the firelight, so as a caster they could shade the ground around
  // the pit.
  glow.castShadows = false;
  glow.isStatic = true;
  AddFlames(flames);
  Object& light = world.CreateObject("FireLight", &flames);
  light.transform.SetLocalPosition({0, 0.9f, 0});
  auto& fire = light.AddComponent<Light>();
  fire.type = Light::Type::Point;
  fire.color = palette::kFireLight;
  fire.intensity = 2.4f;
  fire.range = 14;

  // A ring of sparks thrown outward when the fire reaches a new level.
  Object& burst = world.CreateObject("LevelUpBurst", &pit);
  burst.transform.SetLocalPosition({0, 0.5f, 0});
  auto& ring = burst.AddComponent<ParticleSystem>();
  // With no play on awake and no looping, the burst stays quiet until it is played and then runs
  // once.
  ring.playOnAwake = false;
  ring.looping = false;
  ring.duration = 1;
  ring.rateOverTime = 0;
  // All the sparks come from this burst of 70 at time 0, since the steady rate is zero; the cap of
  // 90 leaves room for them.
  ring.bursts = {{0, 70, 1, 0.05f}};
  ring.shape = ParticleSystem::Shape::Hemisphere;
  ring.radius = 0.4f;
  ring.startLifetime = {0.8f, 1.4f};
  ring.startSpeed = {4, 7};
  ring.startSize = {0.05f, 0.09f};
  ring.drag = 1.2f;
  // Gravity is positive here, unlike for the fire's own sparks, so these slow down through drag
  // and then sink.
  ring.gravityModifier = 0.15f;
  ring.stretch = 0.06f;
  ring.colorOverLifetime = Gradient{{0, Rgb(0xfff0a0)}, {0.5f, Rgb(0xffa040)}, {1, Rgb(0xc03010, 0)}};
  ring.maxParticles = 90;
}

}  // namespace ember::forest
