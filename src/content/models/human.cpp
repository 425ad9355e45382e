#include "content/models/human.h"

#include <glm/glm.hpp>

#include <map>

#include "content/models/model.h"
#include "content/models/shapes.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace ember::models {
namespace {

using Clip = std::shared_ptr<AnimationClip>;

// Proportions as shares of the height; a figure 1.75 m tall has legs of 0.84 m.
constexpr float kHip = 0.48f, kThigh = 0.25f, kShin = 0.23f;
constexpr float kTorso = 0.3f, kUpperArm = 0.17f, kForearm = 0.16f;

MeshRenderer& AddPart(World& world, Object& joint, const char* name, MeshData mesh,
                      const std::shared_ptr<Material>& material) {
  Object& o = world.CreateObject(name, &joint);
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = std::make_shared<Mesh>(std::move(mesh), name);
  r.material = material;
  return r;
}

Object& Joint(World& world, Object& parent, const char* name, const glm::vec3& at) {
  Object& o = world.CreateObject(name, &parent);
  o.transform.SetLocalPosition(at);
  return o;
}

/// A limb hangs down from its joint: `length` long, tapering.
MeshData Limb(float length, float top, float bottom, const Color& color, int seed) {
  Model m;
  m.Add(Cylinder(bottom, top, length, 6, color), {0, -length, 0});
  m.Add(Icosphere(top * 1.02f, 0, color), {0, 0, 0});
  return m.Finish(0.05f, seed);
}

void BuildArm(World& world, Object& torso, const char* name, const char* forearmName, float side, float h,
              const HumanLook& look, const std::shared_ptr<Material>& material) {
  const float w = look.build;
  Object& arm = Joint(world, torso, name, {side * 0.115f * h * w, kTorso * h * 0.9f, 0});
  AddPart(world, arm, "Sleeve", Limb(kUpperArm * h, 0.032f * h * w, 0.027f * h * w, look.shirt, look.seed + 3),
          material);
  Object& forearm = Joint(world, arm, forearmName, {0, -kUpperArm * h, 0});
  Model hand;
  hand.Add(Cylinder(0.022f * h * w, 0.025f * h * w, kForearm * h * 0.8f, 6, look.skin), {0, -kForearm * h * 0.8f, 0});
  hand.Add(Box(glm::vec3(0.04f, 0.055f, 0.025f) * h * w, look.skin, 0.004f * h), {0, -kForearm * h, 0});
  if (look.bandage && side < 0)
    hand.Add(Cylinder(0.028f * h * w, 0.028f * h * w, kForearm * h * 0.3f, 6, Rgb(0xece6da)),
             {0, -kForearm * h * 0.6f, 0});
  AddPart(world, forearm, "Hand", hand.Finish(0.05f, look.seed + 4), material);
}

void BuildLeg(World& world, Object& body, const char* name, const char* shinName, float side, float h,
              const HumanLook& look, const std::shared_ptr<Material>& material) {
  const float w = look.build;
  Object& leg = Joint(world, body, name, {side * 0.05f * h * w, 0, 0});
  AddPart(world, leg, "Thigh", Limb(kThigh * h, 0.048f * h * w, 0.038f * h * w, look.trousers, look.seed + 5),
          material);
  Object& shin = Joint(world, leg, shinName, {0, -kThigh * h, 0});
  Model lower;
  lower.Add(Cylinder(0.03f * h * w, 0.037f * h * w, kShin * h, 6, look.trousers), {0, -kShin * h, 0});
  // The shoe reaches forward from the ankle, so the figure reads as facing somewhere.
  lower.Add(Box(glm::vec3(0.06f, 0.04f, 0.13f) * h * w, look.shoes, 0.006f * h),
            {0, -kShin * h - 0.005f * h, 0.025f * h});
  AddPart(world, shin, "Shin", lower.Finish(0.05f, look.seed + 6), material);
}

Color Palette(const Color& c, float f) { return {glm::vec3(c) * f, c.a}; }

/// Dark red patches on the front of the clothes, placed by the figure's seed.
/// `half` gives the half width and height of the area, `low` its bottom, `front` its depth.
void AddStains(Model& m, const HumanLook& look, glm::vec2 half, float low, float front) {
  uint32_t state = 2654435761u * static_cast<uint32_t>(look.seed + 17);
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < glm::min(look.bloodStains, 6); ++i) {
    const float x = (next() * 2 - 1) * half.x * 0.8f, y = low + next() * half.y * 2;
    const float size = half.x * (0.35f + 0.3f * next());
    m.Add(Box(glm::vec3(size, size * 0.8f, 0.02f * half.x), i % 2 ? Rgb(0x5a0f0c) : Rgb(0x7a1712)), {x, y, front},
          {0, 0, next() * 60});
  }
}

MeshData HeadModel(float h, const HumanLook& look) {
  const float r = 0.065f * h * look.headScale;
  Model m;
  // Upright sides rather than a ball: a face that points down at the ground
  // takes the ground's dark light and reads as a beard.
  MeshData skull = Lathe({{0.62f * r, 0.05f * r},
                          {0.86f * r, 0.4f * r},
                          {0.96f * r, 0.95f * r},
                          {0.9f * r, 1.45f * r},
                          {0.5f * r, 1.85f * r},
                          {0, 1.97f * r}},
                         10, look.skin);
  m.Add(skull, {0, 0, 0}, {0, 0, 0}, {0.92f, 1, 1});
  m.Add(Cylinder(r * 0.4f, r * 0.38f, r * 0.5f, 6, look.skin), {0, -r * 0.3f, 0});  // neck
  // Hair: a cap over the crown and the back, longer below the ears when asked.
  // Hair: a cap over the crown and the back of the head, clear of the face.
  MeshData hair = Icosphere(r * 1.06f, 1, look.hair);
  m.Add(hair, {0, r * 1.3f, -r * 0.2f}, {-15, 0, 0}, {0.98f, 0.7f, 1});
  if (look.longHair)
    m.Add(Box(glm::vec3(r * 1.8f, r * 1.7f, r * 0.7f), look.hair, r * 0.25f), {0, r * 0.7f, -r * 0.55f});
  if (look.cap) {
    m.Add(Cylinder(r * 1.0f, r * 0.9f, r * 0.45f, 8, look.shirt), {0, r * 1.6f, 0});
    m.Add(Box(glm::vec3(r * 1.3f, r * 0.08f, r * 0.8f), look.shirt), {0, r * 1.62f, r * 0.9f});
  }
  if (look.helmet) {
    MeshData shell =
        Lathe({{1.12f * r, 0}, {1.1f * r, 0.35f * r}, {0.85f * r, 0.8f * r}, {0, 0.98f * r}}, 10, look.gear);
    m.Add(shell, {0, r * 1.25f, -r * 0.05f});
    m.Add(Box(glm::vec3(r * 2.3f, r * 0.08f, r * 2.4f), Palette(look.gear, 0.8f), r * 0.03f), {0, r * 1.25f, 0});
  }
  if (look.bandage)
    m.Add(Cylinder(r * 0.99f, r * 0.97f, r * 0.3f, 10, Rgb(0xece6da)), {0, r * 1.35f, 0}, {0, 0, 0}, {0.93f, 1, 1.03f});
  // Eyes and a nose: small, but they say which way the face looks.
  const float eyeSize = look.torn ? 0.17f : 0.13f;
  for (float x : {-0.32f, 0.32f}) m.Add(Icosphere(r * eyeSize, 0, look.eyes), {x * r, r * 1.1f, r * 0.92f});
  m.Add(Box(glm::vec3(r * 0.18f, r * 0.3f, r * 0.25f), look.skin), {0, r * 0.85f, r * 0.95f});
  // The dead hang their jaw open: a dark mouth under the nose.
  if (look.torn) m.Add(Box(glm::vec3(r * 0.5f, r * 0.28f, r * 0.12f), Rgb(0x2a0d0b)), {0, r * 0.45f, r * 0.86f});
  return m.Finish(0.04f, look.seed + 1);
}

MeshData TorsoModel(float h, const HumanLook& look) {
  const float w = look.build;
  Model m;
  m.Add(Lathe({{0.085f * h * w, 0},
               {0.1f * h * w, kTorso * h * 0.55f},
               {0.12f * h * w, kTorso * h * 0.88f},
               {0.05f * h * w, kTorso * h}},
              7, look.shirt),
        {0, 0, 0}, {0, 0, 0}, {1, 1, 0.62f});
  if (look.vest) {
    m.Add(Box(glm::vec3(0.23f * h * w, kTorso * h * 0.55f, 0.16f * h * w), look.gear, 0.02f * h),
          {0, kTorso * h * 0.5f, 0});
    // Pouches across the front.
    for (float x : {-0.06f, 0.0f, 0.06f})
      m.Add(Box(glm::vec3(0.045f, 0.05f, 0.03f) * h * w, Palette(look.gear, 0.75f), 0.005f * h),
            {x * h * w, kTorso * h * 0.36f, 0.085f * h * w});
  }
  AddStains(m, look, {0.1f * h * w, kTorso * h * 0.32f}, kTorso * h * 0.12f, 0.075f * h * w);
  return m.Finish(0.05f, look.seed + 2);
}

MeshData PelvisModel(float h, const HumanLook& look) {
  const float w = look.build;
  Model m;
  if (look.skirt)
    m.Add(Cylinder(0.15f * h * w, 0.09f * h * w, 0.2f * h, 8, look.trousers), {0, -0.16f * h, 0});
  else
    m.Add(Box(glm::vec3(0.19f, 0.1f, 0.12f) * h * w, look.trousers, 0.015f * h), {0, -0.02f * h, 0});
  return m.Finish(0.05f, look.seed + 7);
}

/// A rifle held across the chest, muzzle forward and a little down.
MeshData RifleModel(float h) {
  const Color metal = Rgb(0x2b2d30), wood = Rgb(0x5e4632);
  Model m;
  m.Add(Box(glm::vec3(0.035f, 0.06f, 0.32f) * h, metal, 0.005f * h), {0, 0, 0});
  m.Add(Cylinder(0.009f * h, 0.009f * h, 0.3f * h, 6, metal), {0, 0.012f * h, 0.15f * h}, {90, 0, 0});
  m.Add(Box(glm::vec3(0.03f, 0.075f, 0.17f) * h, wood, 0.006f * h), {0, -0.02f * h, -0.2f * h}, {-8, 0, 0});
  m.Add(Box(glm::vec3(0.025f, 0.09f, 0.035f) * h, metal, 0.004f * h), {0, -0.06f * h, 0.05f * h}, {15, 0, 0});
  return m.Finish(0.04f, 41);
}

// --- clips: rotations in degrees, so they suit every size --------------

// Paths from the figure's root, whose animator plays them.
const char* const kBody = "Figure/Body";
const char* const kTorsoPath = "Figure/Body/Torso";
const char* const kHead = "Figure/Body/Torso/Head";
const char* const kArmL = "Figure/Body/Torso/ArmL";
const char* const kArmR = "Figure/Body/Torso/ArmR";
const char* const kForearmL = "Figure/Body/Torso/ArmL/ForearmL";
const char* const kForearmR = "Figure/Body/Torso/ArmR/ForearmR";
const char* const kLegL = "Figure/Body/LegL";
const char* const kLegR = "Figure/Body/LegR";
const char* const kShinL = "Figure/Body/LegL/ShinL";
const char* const kShinR = "Figure/Body/LegR/ShinR";

/// A looping gait: legs swing `stride` degrees each way, arms `swing`, knees bend `knee`.
Clip Gait(const char* name, float length, float stride, float swing, float knee, float lean) {
  auto c = std::make_shared<AnimationClip>(name, length, true);
  for (const char* path : {kLegL, kLegR, kShinL, kShinR, kArmL, kArmR, kForearmL, kForearmR, kTorsoPath})
    c->Smooth(path);
  for (int k = 0; k <= 4; ++k) {
    const float t = length * k / 4;
    const float s = k == 1 ? 1.0f : k == 3 ? -1.0f : 0.0f;  // quarter steps: mid, forward, mid, back
    c->Rotation(kLegL, t, glm::vec3(-stride * s, 0, 0)).Rotation(kLegR, t, glm::vec3(stride * s, 0, 0));
    // The knee bends as the leg swings through under the body.
    const float bendL = k == 2 ? knee : k == 4 || k == 0 ? knee * 0.2f : knee * 0.5f;
    const float bendR = k == 0 || k == 4 ? knee : k == 2 ? knee * 0.2f : knee * 0.5f;
    c->Rotation(kShinL, t, glm::vec3(bendL, 0, 0)).Rotation(kShinR, t, glm::vec3(bendR, 0, 0));
    c->Rotation(kArmL, t, glm::vec3(swing * s, 0, -4)).Rotation(kArmR, t, glm::vec3(-swing * s, 0, 4));
    c->Rotation(kForearmL, t, glm::vec3(-swing * 0.9f, 0, 0)).Rotation(kForearmR, t, glm::vec3(-swing * 0.9f, 0, 0));
    c->Rotation(kTorsoPath, t, glm::vec3(lean, -s * swing * 0.15f, 0));
  }
  return c;
}

Clip Idle() {
  auto c = std::make_shared<AnimationClip>("Idle", 3.2f, true);
  c->Smooth(kTorsoPath).Smooth(kArmL).Smooth(kArmR).Smooth(kHead);
  for (float t : {0.0f, 1.6f, 3.2f}) {
    const float in = t == 1.6f ? 1.0f : 0.0f;  // breathing in
    c->Rotation(kTorsoPath, t, glm::vec3(-1.5f * in, 0, 0));
    c->Rotation(kArmL, t, glm::vec3(2 * in, 0, -5 - 2 * in)).Rotation(kArmR, t, glm::vec3(2 * in, 0, 5 + 2 * in));
    c->Rotation(kHead, t, glm::vec3(2 * in, 6 * in - 3, 0));
  }
  return c;
}

Clip Sit(float h) {
  auto c = std::make_shared<AnimationClip>("Sit", 4, true);
  // On the ground, knees up and arms round them; the head turns now and then.
  const glm::vec3 seat(0, (0.06f - kHip) * h, 0);
  c->Smooth(kHead);
  for (float t : {0.0f, 4.0f}) {
    c->Position(kBody, t, glm::vec3(0, kHip * h, 0) + seat);
    c->Rotation(kTorsoPath, t, glm::vec3(12, 0, 0));
    c->Rotation(kLegL, t, glm::vec3(-70, -8, 0)).Rotation(kLegR, t, glm::vec3(-70, 8, 0));
    c->Rotation(kShinL, t, glm::vec3(110, 0, 0)).Rotation(kShinR, t, glm::vec3(110, 0, 0));
    c->Rotation(kArmL, t, glm::vec3(-50, 0, -8)).Rotation(kArmR, t, glm::vec3(-50, 0, 8));
    c->Rotation(kForearmL, t, glm::vec3(-35, 0, 0)).Rotation(kForearmR, t, glm::vec3(-35, 0, 0));
  }
  c->Rotation(kHead, 0, glm::vec3(-5, 0, 0)).Rotation(kHead, 1.5f, glm::vec3(-5, 25, 0));
  c->Rotation(kHead, 2.5f, glm::vec3(-5, -20, 0)).Rotation(kHead, 4, glm::vec3(-5, 0, 0));
  return c;
}

Clip Dance(float h) {
  auto c = std::make_shared<AnimationClip>("Dance", 1.2f, true);
  for (const char* path : {kBody, kArmL, kArmR, kForearmL, kForearmR, kLegL, kLegR, kShinL, kShinR, kHead})
    c->Smooth(path);
  for (int k = 0; k <= 4; ++k) {
    const float t = 1.2f * k / 4;
    const float s = (k % 2 == 0) ? 0.0f : (k == 1 ? 1.0f : -1.0f);
    const float down = k % 2 == 1 ? 1.0f : 0.0f;  // a little bounce on each beat
    c->Position(kBody, t, glm::vec3(0.03f * h * s, (kHip - 0.03f * down) * h, 0));
    c->Rotation(kBody, t, glm::vec3(0, 18 * s, 6 * s));
    // Arms up in turn, hands waving over the head.
    c->Rotation(kArmL, t, glm::vec3(0, 0, -150 - 20 * s)).Rotation(kArmR, t, glm::vec3(0, 0, 150 - 20 * s));
    c->Rotation(kForearmL, t, glm::vec3(0, 0, -25 * s)).Rotation(kForearmR, t, glm::vec3(0, 0, -25 * s));
    c->Rotation(kLegL, t, glm::vec3(-20 * down * (s > 0), 0, -5))
        .Rotation(kLegR, t, glm::vec3(-20 * down * (s < 0), 0, 5));
    c->Rotation(kShinL, t, glm::vec3(35 * down * (s > 0), 0, 0))
        .Rotation(kShinR, t, glm::vec3(35 * down * (s < 0), 0, 0));
    c->Rotation(kHead, t, glm::vec3(0, 0, -8 * s));
  }
  return c;
}

Clip Wave() {
  auto c = std::make_shared<AnimationClip>("Wave", 1.2f, true);
  c->Smooth(kForearmR).Smooth(kArmR).Smooth(kHead);
  for (int k = 0; k <= 4; ++k) {
    const float t = 1.2f * k / 4;
    const float s = k % 2 == 0 ? 1.0f : -1.0f;
    c->Rotation(kArmR, t, glm::vec3(-10, 0, 140));
    c->Rotation(kForearmR, t, glm::vec3(0, 0, 25 * s));
    c->Rotation(kArmL, t, glm::vec3(0, 0, -6));
    c->Rotation(kHead, t, glm::vec3(-6, 0, 4));
  }
  return c;
}

/// Holding a rifle across the chest: both forearms raised to it.
Clip Guard() {
  auto c = std::make_shared<AnimationClip>("Guard", 3.6f, true);
  c->Smooth(kTorsoPath).Smooth(kHead);
  for (float t : {0.0f, 1.8f, 3.6f}) {
    const float in = t == 1.8f ? 1.0f : 0.0f;
    c->Rotation(kArmR, t, glm::vec3(-25, -10, 18)).Rotation(kForearmR, t, glm::vec3(-95, 0, 0));
    c->Rotation(kArmL, t, glm::vec3(-55, 10, -12)).Rotation(kForearmL, t, glm::vec3(-60, 20, 0));
    c->Rotation(kTorsoPath, t, glm::vec3(-1.5f * in, 0, 0));
    c->Rotation(kHead, t, glm::vec3(0, 14 * in - 7, 0));
  }
  return c;
}

/// Both arms reach and claw down in turn, the body lunging.
Clip Attack() {
  auto c = std::make_shared<AnimationClip>("Attack", 0.9f, true);
  for (const char* path : {kTorsoPath, kArmL, kArmR, kForearmL, kForearmR, kHead}) c->Smooth(path);
  for (int k = 0; k <= 2; ++k) {
    const float t = 0.45f * k;
    const float s = k == 1 ? 1.0f : 0.0f;
    c->Rotation(kTorsoPath, t, glm::vec3(12 + 10 * s, 10 * (s - 0.5f), 0));
    c->Rotation(kArmR, t, glm::vec3(-150 + 90 * s, 0, 8)).Rotation(kForearmR, t, glm::vec3(-30 * s, 0, 0));
    c->Rotation(kArmL, t, glm::vec3(-60 - 90 * s, 0, -8)).Rotation(kForearmL, t, glm::vec3(-30 * (1 - s), 0, 0));
    c->Rotation(kHead, t, glm::vec3(-10, 0, 0));
  }
  return c;
}

/// A fall onto the back, then still: the clip holds its last frame.
Clip Dead() {
  auto c = std::make_shared<AnimationClip>("Dead", 0.9f, false);
  for (const char* path : {kBody, kShinL, kShinR, kArmL, kArmR, kHead}) c->Smooth(path);
  c->Position(kBody, 0, glm::vec3(0, kHip, 0)).Rotation(kBody, 0, glm::vec3(0, 0, 0));
  c->Position(kBody, 0.35f, glm::vec3(0, kHip * 0.55f, -0.1f)).Rotation(kBody, 0.35f, glm::vec3(-35, 0, 4));
  c->Position(kBody, 0.9f, glm::vec3(0, 0.07f, -0.28f)).Rotation(kBody, 0.9f, glm::vec3(-88, 0, 6));
  c->Rotation(kShinL, 0, glm::vec3(0, 0, 0)).Rotation(kShinL, 0.35f, glm::vec3(60, 0, 0));
  c->Rotation(kShinL, 0.9f, glm::vec3(25, 0, 0));
  c->Rotation(kShinR, 0, glm::vec3(0, 0, 0)).Rotation(kShinR, 0.9f, glm::vec3(8, 0, 0));
  c->Rotation(kArmL, 0, glm::vec3(0, 0, -5)).Rotation(kArmL, 0.9f, glm::vec3(-20, 0, -70));
  c->Rotation(kArmR, 0, glm::vec3(0, 0, 5)).Rotation(kArmR, 0.9f, glm::vec3(-5, 0, 55));
  c->Rotation(kHead, 0, glm::vec3(0, 0, 0)).Rotation(kHead, 0.9f, glm::vec3(-15, 25, 0));
  return c;
}

/// The gait of the dead: arms held out, a dragged foot, a rolling head.
Clip Shamble(const char* name, float length, float stride, float lean) {
  auto c = std::make_shared<AnimationClip>(name, length, true);
  for (const char* path : {kLegL, kLegR, kShinL, kShinR, kArmL, kArmR, kTorsoPath, kHead}) c->Smooth(path);
  for (int k = 0; k <= 4; ++k) {
    const float t = length * k / 4;
    const float s = k == 1 ? 1.0f : k == 3 ? -1.0f : 0.0f;
    c->Rotation(kLegL, t, glm::vec3(-stride * s, 0, 0)).Rotation(kLegR, t, glm::vec3(stride * 0.6f * s, 0, 6));
    c->Rotation(kShinL, t, glm::vec3(k == 2 ? 45.0f : 12.0f, 0, 0)).Rotation(kShinR, t, glm::vec3(8, 0, 0));
    c->Rotation(kArmL, t, glm::vec3(-80 + 8 * s, 0, -6)).Rotation(kArmR, t, glm::vec3(-74 - 8 * s, 0, 8));
    c->Rotation(kForearmL, t, glm::vec3(-12, 0, 0)).Rotation(kForearmR, t, glm::vec3(-20, 0, 0));
    c->Rotation(kTorsoPath, t, glm::vec3(lean, 0, 6 * s));
    c->Rotation(kHead, t, glm::vec3(10, 0, -12 * s));
  }
  return c;
}

struct Clips {
  std::map<std::string, Clip> byState;
};

/// Made for a figure 1 m tall; each figure scales its frame to its height.
const Clips& ClipsFor() {
  static const Clips clips = [] {
    Clips c;
    c.byState["Idle"] = Idle();
    c.byState["Walk"] = Gait("Walk", 1.05f, 24, 22, 40, 3);
    c.byState["Run"] = Gait("Run", 0.62f, 42, 55, 85, 14);
    c.byState["Sit"] = Sit(1);
    c.byState["Dance"] = Dance(1);
    c.byState["Wave"] = Wave();
    c.byState["Guard"] = Guard();
    c.byState["Attack"] = Attack();
    c.byState["Dead"] = Dead();
    c.byState["Shamble"] = Shamble("Shamble", 1.5f, 18, 10);
    c.byState["Lurch"] = Shamble("Lurch", 0.8f, 34, 20);
    return c;
  }();
  return clips;
}

}  // namespace

Object& BuildHuman(World& world, Object* parent, std::string name, const HumanLook& look,
                   const std::shared_ptr<Material>& material) {
  const float h = look.height;
  Object& root = world.CreateObject(std::move(name), parent);
  // The clips are made for a figure 1 m tall; a scaled frame makes them fit this one.
  Object& frame = world.CreateObject("Figure", &root);
  frame.transform.SetLocalScale(glm::vec3(h));
  constexpr float unit = 1;
  HumanLook unitLook = look;
  unitLook.height = unit;
  Object& body = Joint(world, frame, "Body", {0, kHip, 0});
  AddPart(world, body, "Pelvis", PelvisModel(unit, unitLook), material);
  Object& torso = Joint(world, body, "Torso", {0, 0.02f, 0});
  AddPart(world, torso, "Chest", TorsoModel(unit, unitLook), material);
  Object& head = Joint(world, torso, "Head", {0, kTorso + 0.015f, 0});
  // The hair's own shadow would darken the whole face under the sun.
  AddPart(world, head, "Face", HeadModel(unit, unitLook), material).receiveShadows = false;
  BuildArm(world, torso, "ArmL", "ForearmL", -1, unit, unitLook, material);
  BuildArm(world, torso, "ArmR", "ForearmR", 1, unit, unitLook, material);
  BuildLeg(world, body, "LegL", "ShinL", -1, unit, unitLook, material);
  BuildLeg(world, body, "LegR", "ShinR", 1, unit, unitLook, material);
  if (look.rifle) {
    Object& rifle = Joint(world, torso, "Rifle", {0.02f, kTorso * 0.55f, 0.13f});
    rifle.transform.SetLocalEulerAngles({12, -18, 8});
    AddPart(world, rifle, "Gun", RifleModel(unit), material);
  }
  // On the root, so that whatever moves the figure finds its animator beside it.
  auto& animator = root.AddComponent<Animator>();
  animator.controller = look.shamble ? ShambleController(look.rest) : HumanController(look.rest);
  return root;
}

namespace {

std::shared_ptr<AnimatorController> MakeController(const std::string& rest, const char* walk, const char* run) {
  auto c = std::make_shared<AnimatorController>();
  const Clips& clips = ClipsFor();
  c->AddState("Idle", clips.byState.at("Idle"));
  // The fall comes before everything and is never left.
  c->AddBool("Dead").AddBool("dead");
  c->AddState("Dead", clips.byState.at("Dead"));
  for (const char* flag : {"Dead", "dead"}) c->AddAnyStateTransition("Dead").When(flag).Fade(0.1f);
  // In order of precedence: a running figure runs, whatever else is set.
  const char* const order[] = {"Attack", "Run", "Walk", "Dance", "Wave", "Guard", "Sit"};
  for (size_t i = 0; i < std::size(order); ++i) {
    const std::string state = order[i];
    const char* clip = state == "Walk" ? walk : state == "Run" ? run : order[i];
    c->AddBool(state, rest == state);
    c->AddState(state, clips.byState.at(clip));
    AnimatorTransition& in = c->AddAnyStateTransition(state).When(state).Fade(0.2f);
    in.When("Dead", ConditionMode::IfNot).When("dead", ConditionMode::IfNot);
    for (size_t j = 0; j < i; ++j) in.When(order[j], ConditionMode::IfNot);
    c->AddTransition(state, "Idle").When(state, ConditionMode::IfNot).Fade(0.25f);
  }
  c->defaultState = rest;
  return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> HumanController(const std::string& rest) {
  static std::map<std::string, std::shared_ptr<const AnimatorController>> made;
  if (auto it = made.find(rest); it != made.end()) return it->second;
  auto c = MakeController(rest, "Walk", "Run");
  made[rest] = c;
  return c;
}

std::shared_ptr<const AnimatorController> ShambleController(const std::string& rest) {
  static std::map<std::string, std::shared_ptr<const AnimatorController>> made;
  if (auto it = made.find(rest); it != made.end()) return it->second;
  auto c = MakeController(rest, "Shamble", "Lurch");
  made[rest] = c;
  return c;
}

std::shared_ptr<const AnimationClip> HumanClip(const std::string& state) { return ClipsFor().byState.at(state); }

}  // namespace ember::models
