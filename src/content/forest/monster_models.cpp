/*
 * Builds the jointed bodies of two monsters and the clips that move them. Meshes and materials are
 * made on first use, kept in function-local statics and shared by the bodies built later, while
 * the joint objects are created anew for each body. The clips find their joints by path strings
 * that repeat the names given while building, so a joint renamed or moved in the tree needs the
 * same change in the clips. The hip heights are likewise used by both halves: they place the Body
 * joint and are the base of its position keys.
 */
#include "content/forest/monster_models.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "content/models/model.h"
#include "content/models/shapes.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace ember::forest {
namespace {

using namespace models;

// One full turn in radians, so that phases and cycles in the clip helpers can be given as
// fractions of a turn.
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// The deer thing: a starved hide over long bones, a skull for a face.
const Color kHide = Rgb(0x1d1815), kHideDark = Rgb(0x110d0b), kBone = Rgb(0xcfc4a8), kBoneDark = Rgb(0x8f846c),
            kAntler = Rgb(0x74644c), kHoof = Rgb(0x141110);
// The owl thing: soot-brown feathers, a pale face disc, bare grey legs.
const Color kFeather = Rgb(0x221c18), kFeatherDark = Rgb(0x130f0d), kFaceDisc = Rgb(0x7d7464), kBreast = Rgb(0x3a3129),
            kBeak = Rgb(0xb8ad92), kShin = Rgb(0x5e5a4c), kTalon = Rgb(0x0c0a09);

struct Materials {
  std::shared_ptr<Material> body, eyes;
};

// The lambda runs once, on the first call, and the two materials are then shared by both kinds of
// monster. Changing one at run time changes it on each body that uses it.
const Materials& Mats() {
  static const Materials m = [] {
    Materials out;
    out.body = std::make_shared<Material>();
    out.body->name = "MonsterHide";
    out.eyes = std::make_shared<Material>();
    out.eyes->name = "MonsterEyes";
    out.eyes->kind = Material::Kind::Unlit;
    out.eyes->castShadows = false;
    out.eyes->receiveFog = false;  // they shine through the fog before the body shows
    return out;
  }();
  return m;
}

// Callers give each mesh a fixed seed of its own. The eyes and the deer's upper arm and thigh do
// not pass through here.
std::shared_ptr<Mesh> Finish(Model& model, const char* name, int seed) {
  return std::make_shared<Mesh>(model.Finish(0.08f, seed), name);
}

/// A limb piece hanging from its joint: `length` straight down.
MeshData Hanging(float top, float bottom, float length, int sides, const Color& color) {
  // The bottom radius goes first because the cylinder grows upwards from its base. Moving it down
  // by its length puts the top end on the origin, so turning the joint swings the far end.
  MeshData m = Cylinder(bottom, top, length, sides, color);
  Model model;
  model.Add(m, {0, -length, 0});
  return model.Finish(0);
}

// --- the deer thing ---------------------------------------------------------

struct DeerMeshes {
  // One piece for each joint. The limb meshes serve both the left and the right side, which is why
  // they are modelled round x = 0.
  std::shared_ptr<Mesh> pelvis, torso, neck, skull, jaw, antlers, upperArm, forearm, thigh, shin, eyes;
};

const DeerMeshes& Deer() {
  static const DeerMeshes d = [] {
    DeerMeshes out;
    Model pelvis;
    pelvis.Add(Box({0.44f, 0.22f, 0.28f}, kHide, 0.05f));
    pelvis.Add(Cone(0.09f, 0.5f, 5, kHideDark), {0, -0.05f, -0.16f}, {-150, 0, 0});  // a stub of a tail
    out.pelvis = Finish(pelvis, "DeerPelvis", 1);

    Model torso;
    MeshData ribs = Lathe({{0.13f, 0}, {0.22f, 0.25f}, {0.25f, 0.5f}, {0.2f, 0.72f}, {0.1f, 0.85f}}, 7, kHide);
    // Jitter runs on the hide alone, before it joins the model, so the bones added below keep
    // their straight shape.
    Jitter(ribs, 0.025f, 6, 11);
    // Scaling z by 0.72 makes the chest wider than it is deep: the widest radius of 0.25 becomes
    // 0.18 from front to back. The bars at z = 0.13 and the spine at -0.17 are placed for that
    // depth.
    torso.Add(ribs, {0, 0, 0}, {0, 0, 0}, {1, 1, 0.72f});
    // The roll of 90 degrees lays each bar towards -x, and it starts at half its own length, so it
    // stays centred while the bars shorten upwards: i = 4 is 0.22 long and starts at x = 0.11.
    for (int i = 0; i < 5; ++i)  // ribs stand out of the starved chest
      torso.Add(Cylinder(0.018f, 0.018f, 0.34f - 0.03f * static_cast<float>(i), 4, kBoneDark),
                {0.17f - 0.015f * static_cast<float>(i), 0.28f + 0.09f * static_cast<float>(i), 0.13f}, {0, 0, 90},
                glm::vec3(1));
    for (int i = 0; i < 5; ++i)  // the spine shows through the hide
      torso.Add(Cone(0.04f, 0.12f, 4, kBoneDark), {0, 0.15f + 0.15f * static_cast<float>(i), -0.17f}, {-100, 0, 0});
    for (float side : {-1.0f, 1.0f})  // rags of hide off the shoulders
      for (int i = 0; i < 3; ++i)
        torso.Add(Cone(0.07f, 0.55f, 4, kHideDark), {side * (0.12f + 0.05f * static_cast<float>(i)), 0.72f, -0.1f},
                  {175, 0, side * (8 + 6 * static_cast<float>(i))});
    out.torso = Finish(torso, "DeerTorso", 2);

    Model neck;
    neck.Add(Cylinder(0.09f, 0.065f, 0.42f, 6, kHide));
    out.neck = Finish(neck, "DeerNeck", 3);

    Model skull;
    skull.Add(Box({0.2f, 0.2f, 0.26f}, kBone, 0.05f), {0, 0.04f, 0});
    // Pitching by 90 degrees turns the cylinder's +y into +z, the way the face looks. It runs from
    // z = 0.1 to 0.44, where the nostrils are set.
    skull.Add(Cylinder(0.085f, 0.045f, 0.34f, 6, kBone), {0, 0.02f, 0.1f}, {90, 0, 0});  // the long snout
    for (float side : {-1.0f, 1.0f})  // hollow sockets round the eyes
      skull.Add(Box({0.07f, 0.06f, 0.04f}, kHoof, 0.01f), {side * 0.085f, 0.08f, 0.1f}, {0, side * 25, 0});
    skull.Add(Box({0.05f, 0.03f, 0.02f}, kHoof), {0, 0.03f, 0.44f});  // nostrils
    out.skull = Finish(skull, "DeerSkull", 4);

    Model jaw;
    // Centred 0.15 ahead with a depth of 0.3, so the back edge lies on the Jaw joint and a pitch
    // there opens the mouth like a hinge.
    jaw.Add(Box({0.11f, 0.04f, 0.3f}, kBoneDark, 0.015f), {0, 0, 0.15f});
    for (int i = 0; i < 4; ++i)
      jaw.Add(Cone(0.012f, 0.05f, 3, kBone),
              {(i % 2 ? 0.035f : -0.035f), 0.02f, 0.12f + 0.06f * static_cast<float>(i)});
    out.jaw = Finish(jaw, "DeerJaw", 5);

    Model antlers;
    for (float side : {-1.0f, 1.0f}) {
      // The main beam sweeps up, out and back; tines rise off it.
      const glm::vec3 base(side * 0.07f, 0.12f, -0.04f);
      antlers.Add(Cylinder(0.03f, 0.016f, 0.7f, 5, kAntler), base, {-25, 0, -side * 38});
      // Follows the tilt of the beam so the tines start on it. It is not a unit vector but about
      // 1.08 long: the last tine, at 0.63, sits roughly 0.68 up the beam of 0.7.
      const glm::vec3 along = glm::vec3(side * std::sin(glm::radians(38.0f)), std::cos(glm::radians(38.0f)), -0.4f);
      for (int t = 0; t < 4; ++t) {
        const float at = 0.18f + 0.15f * static_cast<float>(t);
        antlers.Add(Cylinder(0.016f, 0.005f, 0.34f - 0.04f * static_cast<float>(t), 4, kAntler), base + along * at,
                    {-5 + 12 * static_cast<float>(t), side * 15, -side * (5 + 14 * static_cast<float>(t % 2))});
      }
    }
    out.antlers = Finish(antlers, "DeerAntlers", 6);

    // The length of 0.78 is also the drop to the forearm joint in BuildDeer, as the thigh's 0.66
    // is to the shin joint. Change one without the other and the limb gaps or overlaps.
    out.upperArm = std::make_shared<Mesh>(Hanging(0.065f, 0.045f, 0.78f, 6, kHide), "DeerUpperArm");
    Model forearm;
    forearm.Add(Hanging(0.045f, 0.032f, 0.72f, 6, kHide));
    forearm.Add(Box({0.09f, 0.1f, 0.06f}, kHideDark, 0.02f), {0, -0.76f, 0});
    for (int i = 0; i < 4; ++i)  // long claws, longer than the hand
      forearm.Add(Cone(0.016f, 0.34f, 4, kBone), {-0.036f + 0.024f * static_cast<float>(i), -0.8f, 0.01f}, {180, 0, 0});
    out.forearm = Finish(forearm, "DeerForearm", 7);

    out.thigh = std::make_shared<Mesh>(Hanging(0.09f, 0.06f, 0.66f, 6, kHide), "DeerThigh");
    Model shin;
    shin.Add(Hanging(0.05f, 0.035f, 0.62f, 6, kHide));
    shin.Add(Box({0.08f, 0.06f, 0.13f}, kHoof, 0.02f), {0, -0.64f, 0.03f});
    out.shin = Finish(shin, "DeerShin", 8);

    // The eyes are a mesh of their own because they take the unlit material. They are drawn on the
    // Head joint, so they share the skull's coordinates and must stay in line with the sockets at
    // x = 0.085.
    Model eyes;
    for (float side : {-1.0f, 1.0f}) eyes.Add(Icosphere(0.026f, 1, Rgb(0xff5a2a)), {side * 0.085f, 0.085f, 0.125f});
    out.eyes = std::make_shared<Mesh>(eyes.Finish(0), "DeerEyes");
    return out;
  }();
  return d;
}

// --- the owl thing ----------------------------------------------------------

struct OwlMeshes {
  std::shared_ptr<Mesh> torso, head, wing, wingTip, thigh, shin, eyes;
};

// The quill is at the origin and the blade hangs down to -length, so a feather turns about its
// root. The sides are uneven on purpose of shape: a width of 0.22 reaches 0.121 to one side and
// 0.099 to the other, 0.22 in all.
MeshData Feather(float width, float length, const Color& color) {
  return Extrude({{0, 0},
                  {width * 0.5f, -length * 0.12f},
                  {width * 0.55f, -length * 0.7f},
                  {0, -length},
                  {-width * 0.45f, -length * 0.65f},
                  {-width * 0.4f, -length * 0.1f}},
                 0.04f, color);
}

const OwlMeshes& Owl() {
  static const OwlMeshes o = [] {
    OwlMeshes out;
    Model torso;
    MeshData belly = Icosphere(0.44f, 1, kFeather);
    Bulge(belly, 0.04f, 5, 21);
    // Stretched to 1.35 in y, the ball of radius 0.44 reaches about 0.59 up and down from 0.28, so
    // its top is near 0.87. The Head joint at 0.78 therefore lies inside the body and no neck is
    // needed.
    torso.Add(belly, {0, 0.28f, 0}, {0, 0, 0}, {1, 1.35f, 0.9f});
    torso.Add(Icosphere(0.3f, 1, kBreast), {0, 0.2f, 0.17f}, {0, 0, 0}, {1, 1.4f, 0.7f});  // the streaked breast
    // The six feathers fan from -12 to 13 degrees while stepping from x = -0.15 to 0.15.
    for (int i = 0; i < 6; ++i)  // ragged tail feathers behind the legs
      torso.Add(Feather(0.12f, 0.6f, kFeatherDark), {-0.15f + 0.06f * static_cast<float>(i), -0.12f, -0.3f},
                {-30, 0, -12 + 5 * static_cast<float>(i)});
    out.torso = Finish(torso, "OwlTorso", 22);

    Model head;
    MeshData skull = Icosphere(0.36f, 1, kFeather);
    Bulge(skull, 0.03f, 6, 23);
    head.Add(skull, {0, 0.18f, 0}, {0, 0, 0}, {1.15f, 0.92f, 0.9f});
    head.Add(Cylinder(0.31f, 0.27f, 0.07f, 10, kFaceDisc), {0, 0.17f, 0.24f}, {90, 0, 0});  // the face disc
    head.Add(Cone(0.06f, 0.24f, 4, kBeak), {0, 0.13f, 0.31f}, {125, 0, 0});                 // hooked beak
    head.Add(Box({0.12f, 0.05f, 0.1f}, kHoof, 0.01f), {0, 0.0f, 0.3f}, {20, 0, 0});         // the gape under it
    for (int i = 0; i < 5; ++i)                                                             // and the teeth no owl has
      head.Add(Cone(0.012f, 0.06f, 3, kBone), {-0.045f + 0.0225f * static_cast<float>(i), 0.02f, 0.34f}, {180, 0, 0});
    for (float side : {-1.0f, 1.0f}) {
      head.Add(Cone(0.08f, 0.34f, 4, kFeatherDark), {side * 0.24f, 0.42f, 0}, {0, 0, -side * 28});  // ear tufts
      head.Add(Cylinder(0.1f, 0.1f, 0.03f, 8, kHoof), {side * 0.13f, 0.2f, 0.29f}, {90, 0, 0});     // dark rims
      head.Add(Box({0.2f, 0.05f, 0.08f}, kFeatherDark, 0.01f), {side * 0.12f, 0.31f, 0.3f},
               {0, 0, side * 24});  // a scowl
    }
    out.head = Finish(head, "OwlHead", 24);

    Model wing;
    // Four layers, from 0.75 down to 0.51 long, each set 0.05 further back and rolled 6 degrees
    // more. The alternating colours keep the layers apart to the eye.
    for (int i = 0; i < 4; ++i)
      wing.Add(Feather(0.22f, 0.75f - 0.08f * static_cast<float>(i), i % 2 ? kFeatherDark : kFeather),
               {0, -0.02f, -0.05f * static_cast<float>(i)}, {0, 0, 6 * static_cast<float>(i)});
    out.wing = Finish(wing, "OwlWing", 25);
    Model tip;
    for (int i = 0; i < 5; ++i)  // the long primaries, fingers of the wing
      tip.Add(Feather(0.12f, 0.9f - 0.08f * static_cast<float>(i), kFeatherDark),
              {0, 0, -0.03f * static_cast<float>(i)}, {0, 0, -10 + 6 * static_cast<float>(i)});
    for (int i = 0; i < 3; ++i)  // bone hooks where a wing should end
      tip.Add(Cone(0.018f, 0.22f, 4, kBone), {-0.05f + 0.05f * static_cast<float>(i), -0.78f, 0.03f}, {175, 0, 0});
    out.wingTip = Finish(tip, "OwlWingTip", 26);

    Model thigh;
    thigh.Add(Hanging(0.11f, 0.08f, 0.42f, 6, kFeather));
    out.thigh = Finish(thigh, "OwlThigh", 27);
    Model shin;
    shin.Add(Hanging(0.035f, 0.03f, 0.5f, 5, kShin));
    // A pitch of 75 degrees lays the talons almost flat and forward, and yaws of -25, 0 and 25
    // spread them. The back one is pitched the other way.
    for (int i = 0; i < 3; ++i)  // three long talons forward, one back
      shin.Add(Cone(0.022f, 0.3f, 4, kTalon), {0, -0.5f, 0}, {75, -25 + 25 * static_cast<float>(i), 0});
    shin.Add(Cone(0.02f, 0.14f, 4, kTalon), {0, -0.5f, 0}, {-80, 0, 0});
    out.shin = Finish(shin, "OwlShin", 28);

    Model eyes;
    for (float side : {-1.0f, 1.0f}) {
      eyes.Add(Cylinder(0.085f, 0.085f, 0.03f, 10, Rgb(0xff8a12)), {side * 0.13f, 0.2f, 0.31f}, {90, 0, 0});
      // The pupil is as thick as the iris but sits 0.015 further forward, so its face stands clear
      // of the iris instead of being buried in it.
      eyes.Add(Cylinder(0.022f, 0.022f, 0.03f, 8, Rgb(0x200a00)), {side * 0.13f, 0.2f, 0.325f}, {90, 0, 0});
    }
    out.eyes = std::make_shared<Mesh>(eyes.Finish(0), "OwlEyes");
    return out;
  }();
  return o;
}

// --- building ---------------------------------------------------------------

Object& Joint(Object& parent, const char* name, const glm::vec3& at) {
  // The name becomes one step of the clip paths, such as "Body/Spine/Neck", and the position is
  // relative to the parent joint.
  Object& o = parent.GetWorld().CreateObject(name, &parent);
  o.transform.SetLocalPosition(at);
  return o;
}

// The mesh goes on a child object, not on the joint itself, so one joint can carry several: the
// deer's head has skull, antlers and eyes. The child takes the layer its joint has at that moment.
void Draw(Object& joint, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material) {
  Object& o = joint.GetWorld().CreateObject("Mesh", &joint);
  o.layer = joint.layer;
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = mesh;
  r.material = material;
}

// Heights of the Body joint that bring the feet to the ground. For the deer, 1.36 less the leg
// joint's 0.04, the thigh's 0.66 and the shin's 0.62 leaves 0.04, which the hoof fills. For the
// owl, 1.0 less 0.02, 0.42 and 0.5 leaves 0.06 at the root of the talons.
constexpr float kDeerHip = 1.36f, kOwlHip = 1.0f;

// Arms and neck hang from Spine but legs from Body, so the clips can bend the back, and carry the
// head and arms with it, without moving the legs.
void BuildDeer(Object& parent) {
  const DeerMeshes& d = Deer();
  const Materials& m = Mats();
  Object& body = Joint(parent, "Body", {0, kDeerHip, 0});
  Draw(body, d.pelvis, m.body);
  Object& spine = Joint(body, "Spine", {0, 0.08f, 0});
  Draw(spine, d.torso, m.body);
  Object& neck = Joint(spine, "Neck", {0, 0.8f, 0.06f});
  Draw(neck, d.neck, m.body);
  Object& head = Joint(neck, "Head", {0, 0.4f, 0.02f});
  Draw(head, d.skull, m.body);
  Draw(head, d.antlers, m.body);
  Draw(head, d.eyes, m.eyes);
  Draw(Joint(head, "Jaw", {0, -0.05f, 0.02f}), d.jaw, m.body);
  // side is -1 for the left and 1 for the right and mirrors the x offsets; the names must match
  // the paths used in DeerLook and Legs.
  for (auto [side, arm, forearm, leg, shin] : {std::tuple{-1.0f, "ArmL", "ForearmL", "LegL", "ShinL"},
                                               std::tuple{1.0f, "ArmR", "ForearmR", "LegR", "ShinR"}}) {
    Object& upper = Joint(spine, arm, {side * 0.27f, 0.7f, 0});
    Draw(upper, d.upperArm, m.body);
    Draw(Joint(upper, forearm, {0, -0.78f, 0}), d.forearm, m.body);
    Object& thigh = Joint(body, leg, {side * 0.15f, -0.04f, 0});
    Draw(thigh, d.thigh, m.body);
    Draw(Joint(thigh, shin, {0, -0.66f, 0}), d.shin, m.body);
  }
}

// There is no Spine here: head, wings and legs all hang from Body, so pitching Body tips the legs
// too and the clips have to turn them back.
void BuildOwl(Object& parent) {
  const OwlMeshes& o = Owl();
  const Materials& m = Mats();
  Object& body = Joint(parent, "Body", {0, kOwlHip, 0});
  Draw(body, o.torso, m.body);
  Object& head = Joint(body, "Head", {0, 0.78f, 0.08f});
  Draw(head, o.head, m.body);
  Draw(head, o.eyes, m.eyes);
  for (auto [side, wing, tip, leg, shin] :
       {std::tuple{-1.0f, "WingL", "TipL", "LegL", "ShinL"}, std::tuple{1.0f, "WingR", "TipR", "LegR", "ShinR"}}) {
    Object& w = Joint(body, wing, {side * 0.4f, 0.62f, -0.02f});
    Draw(w, o.wing, m.body);
    // The tip starts 0.62 down while the longest wing feather reaches 0.77, so the two overlap by
    // 0.15 and the joint stays covered when it bends.
    Draw(Joint(w, tip, {0, -0.62f, 0}), o.wingTip, m.body);
    Object& thigh = Joint(body, leg, {side * 0.17f, -0.02f, 0.02f});
    Draw(thigh, o.thigh, m.body);
    Draw(Joint(thigh, shin, {0, -0.42f, 0}), o.shin, m.body);
  }
}

// --- clips ------------------------------------------------------------------

/// A looping swing of a joint: base + amp × sin over the clip, keyed 12 times a cycle.
void Swing(AnimationClip& clip, const std::string& path, const glm::vec3& base, const glm::vec3& amp, float phase = 0,
           float cycles = 1) {
  // The keys run from 0 to 12 inclusive, so the last falls on the clip's end and, for whole
  // cycles, equals the first; that closes the loop. The 12 steps span the clip whatever the cycle
  // count: with cycles = 2, each cycle gets six. phase is a fraction of a cycle, so 0.5 is the
  // opposite swing.
  clip.Smooth(path);
  for (int k = 0; k <= 12; ++k) {
    const float u = static_cast<float>(k) / 12;
    clip.Rotation(path, u * clip.length, base + amp * std::sin(kTau * (u * cycles + phase)));
  }
}
// The absolute value turns each half wave into a rise, so the body does not sink below hip. With
// cycles = 2 it peaks at a quarter and three quarters of the clip and is back at hip halfway, one
// rise for each step of the legs.
void Bob(AnimationClip& clip, const std::string& path, float hip, float amount, float cycles) {
  clip.Smooth(path);
  for (int k = 0; k <= 12; ++k) {
    const float u = static_cast<float>(k) / 12;
    clip.Position(path, u * clip.length, {0, hip + amount * std::abs(std::sin(kTau * u * cycles * 0.5f)), 0});
  }
}
/// Keys of one joint at given times, Euler degrees.
void Keys(AnimationClip& clip, const std::string& path, std::initializer_list<std::pair<float, glm::vec3>> keys) {
  // Times are in seconds from the clip's start. A looping clip needs equal first and last poses,
  // or a single key for a pose that is held.
  clip.Smooth(path);
  for (const auto& [t, e] : keys) clip.Rotation(path, t, e);
}

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop) {
  return std::make_shared<AnimationClip>(name, length, loop);
}

/// The walking legs of both kinds: hips swing opposite, knees fold on the back swing.
void Legs(AnimationClip& c, const std::string& body, float swing, float knee, float lean) {
  // The shin's base and amplitude are both knee, so its angle runs from 0 to twice knee and does
  // not bend backwards: 22 gives 0 to 44. lean is subtracted from the hip to swing the legs
  // forward. The half cycle between the sides makes them alternate.
  for (auto [leg, shin, phase] : {std::tuple{"/LegL", "/LegL/ShinL", 0.0f}, std::tuple{"/LegR", "/LegR/ShinR", 0.5f}}) {
    Swing(c, body + leg, {-lean, 0, 0}, {swing, 0, 0}, phase);
    Swing(c, body + shin, {knee, 0, 0}, {knee, 0, 0}, phase + 0.25f);
  }
}

// Each state can be entered from any other and shares its name with the bool that calls for it.
// Attack has the shortest fade, 0.1, so the strike is not smeared by the blend.
std::shared_ptr<AnimatorController> Controller(const std::shared_ptr<AnimationClip>& idle,
                                               const std::shared_ptr<AnimationClip>& walk,
                                               const std::shared_ptr<AnimationClip>& run,
                                               const std::shared_ptr<AnimationClip>& attack,
                                               const std::shared_ptr<AnimationClip>& flee) {
  auto c = std::make_shared<AnimatorController>();
  for (const char* name : {"Idle", "Walk", "Run", "Attack", "Flee"}) c->AddBool(name);
  c->AddState("Idle", idle)
      .AddState("Walk", walk)
      .AddState("Run", run)
      .AddState("Attack", attack)
      .AddState("Flee", flee);
  c->AddAnyStateTransition("Idle").When("Idle").Fade(0.3f);
  c->AddAnyStateTransition("Walk").When("Walk").Fade(0.25f);
  // Run and Flee both need the Run bool, and Flee picks between them. A caller that sets Flee
  // alone matches neither transition, so Run must stay set while fleeing.
  c->AddAnyStateTransition("Run").When("Run").When("Flee", ConditionMode::IfNot).Fade(0.2f);
  c->AddAnyStateTransition("Flee").When("Run").When("Flee").Fade(0.2f);
  c->AddAnyStateTransition("Attack").When("Attack").Fade(0.1f);
  return c;
}

// Keys the deer's clips. Five of them go into the controller as states; the reveal is returned
// beside it, for the caller to play by itself.
MonsterLook DeerLook() {
  const std::string b = "Body", s = "Body/Spine", n = "Body/Spine/Neck", h = "Body/Spine/Neck/Head",
                    j = "Body/Spine/Neck/Head/Jaw";
  // Multiplying by (1, -1, -1) mirrors yaw and roll for the right arm and keeps the pitch: (-14,
  // 0, 10) becomes (-14, 0, -10). With phase 0 the left arm swings against the left leg. The elbow
  // stays bent, as 24 gives -36 to -12 degrees.
  auto arms = [&](AnimationClip& c, glm::vec3 base, float swing, float elbow, float phase) {
    Swing(c, s + "/ArmL", base, {swing, 0, 0}, phase + 0.5f);
    Swing(c, s + "/ArmR", base * glm::vec3(1, -1, -1), {swing, 0, 0}, phase);
    Swing(c, s + "/ArmL/ForearmL", {-elbow, 0, 0}, {elbow * 0.5f, 0, 0}, phase);
    Swing(c, s + "/ArmR/ForearmR", {-elbow, 0, 0}, {elbow * 0.5f, 0, 0}, phase + 0.5f);
  };
  auto idle = Clip("DeerIdle", 3.2f, true);
  Swing(*idle, s, {26, 0, 0}, {3, 0, 0});  // slow breaths, hunched over
  Swing(*idle, n, {24, 0, 0}, {2, 0, 0}, 0.3f);
  // Pitches add up along the chain: 26 for the spine, 24 for the neck and -44 here leave the skull
  // at about 6, nearly level over the hunched back. Change one and the gaze moves, unless another
  // makes up for it.
  Swing(*idle, h, {-44, 0, 0}, {3, 22, 9}, 0.1f);  // the skull thrust forward turns, tilts, listens
  arms(*idle, {-14, 0, 10}, 3, 24, 0);

  auto walk = Clip("DeerWalk", 1.7f, true);  // a slow stalk, head low and forward
  Bob(*walk, b, kDeerHip, 0.06f, 2);
  Legs(*walk, b, 24, 22, 4);
  Swing(*walk, s, {26, 0, 0}, {2, 4, 0}, 0, 2);
  Swing(*walk, n, {22, 0, 0}, {3, 0, 0}, 0.2f, 2);
  Swing(*walk, h, {-34, 0, 0}, {3, 6, 0}, 0.1f);
  arms(*walk, {-18, 0, 10}, 16, 30, 0);

  auto run = Clip("DeerRun", 0.72f, true);  // long bounding strides, claws reaching
  // The base is lowered for a crouched run: the hips move between 1.30 and 1.44.
  Bob(*run, b, kDeerHip - 0.06f, 0.14f, 2);
  Legs(*run, b, 46, 40, 10);
  Swing(*run, s, {42, 0, 0}, {5, 3, 0}, 0, 2);
  Swing(*run, n, {14, 0, 0}, {5, 0, 0}, 0.2f, 2);
  Swing(*run, h, {-46, 0, 0}, {5, 0, 0}, 0.1f, 2);
  arms(*run, {-40, 0, 12}, 40, 40, 0);
  Keys(*run, j, {{0, {18, 0, 0}}});

  auto attack = Clip("DeerAttack", 1.4f, false);  // rears back over a second, then tears down
  // The tracks share their times: wound up at 0.8, struck at 1.0. The spine whips through 60
  // degrees in those 0.2 seconds while the arms come down from -165 to -40, so shift the keys of
  // all the joints together.
  Keys(*attack, s, {{0, {20, 0, 0}}, {0.8f, {-12, 0, 0}}, {1.0f, {48, 0, 0}}, {1.4f, {30, 0, 0}}});
  Keys(*attack, h, {{0, {-20, 0, 0}}, {0.8f, {-30, 0, 0}}, {1.0f, {-10, 0, 0}}, {1.4f, {-20, 0, 0}}});
  Keys(*attack, j, {{0, {0, 0, 0}}, {0.7f, {34, 0, 0}}, {1.05f, {4, 0, 0}}, {1.4f, {10, 0, 0}}});
  for (auto [arm, forearm, side] :
       {std::tuple{"/ArmL", "/ArmL/ForearmL", -1.0f}, std::tuple{"/ArmR", "/ArmR/ForearmR", 1.0f}}) {
    Keys(*attack, s + arm,
         {{0, {-20, 0, -side * 10}}, {0.8f, {-165, 0, -side * 30}}, {1.0f, {-40, 0, -side * 8}}, {1.4f, {-25, 0, 0}}});
    Keys(*attack, s + forearm, {{0, {-20, 0, 0}}, {0.8f, {-40, 0, 0}}, {1.0f, {-5, 0, 0}}, {1.4f, {-20, 0, 0}}});
  }
  Keys(*attack, b + "/LegL", {{0, {-10, 0, 0}}, {0.8f, {8, 0, 0}}, {1.0f, {-30, 0, 0}}});
  Keys(*attack, b + "/LegR", {{0, {10, 0, 0}}, {0.8f, {16, 0, 0}}, {1.0f, {12, 0, 0}}});

  auto flee = Clip("DeerFlee", 0.6f, true);  // low and fast, the skull thrown back over a shoulder
  Bob(*flee, b, kDeerHip - 0.12f, 0.12f, 2);
  Legs(*flee, b, 50, 45, 14);
  Swing(*flee, s, {50, 0, 0}, {4, 0, 0}, 0, 2);
  Swing(*flee, h, {-40, 60, 10}, {6, 8, 0}, 0, 2);
  arms(*flee, {-10, 0, 30}, 20, 50, 0);

  auto reveal = Clip("DeerReveal", 5.0f, false);  // crouched among the trees; rises, turns, screams
  reveal->Smooth(b);
  // Two equal keys hold the crouch until 1.2. The hips then rise from 0.81 to 1.36 by 2.6, the
  // time at which spine and legs straighten as well.
  reveal->Position(b, 0, {0, kDeerHip - 0.55f, 0});
  reveal->Position(b, 1.2f, {0, kDeerHip - 0.55f, 0});
  reveal->Position(b, 2.6f, {0, kDeerHip, 0});
  Keys(*reveal, s, {{0, {70, 0, 0}}, {1.2f, {68, 0, 0}}, {2.6f, {2, 0, 0}}, {3.2f, {-10, 0, 0}}, {5, {6, 0, 0}}});
  Keys(*reveal, h,
       {{0, {-10, 0, 0}},
        {1.2f, {-20, -50, 0}},
        {2.2f, {-20, -20, 14}},
        {2.8f, {-40, 0, 0}},
        {3.3f, {-55, 0, 0}},
        {5, {-25, 0, 8}}});
  // The jaw stays shut through the rise, snaps open between 2.7 and 3.0 and is held there until
  // 4.4 for the scream.
  Keys(*reveal, j, {{0, {0, 0, 0}}, {2.7f, {0, 0, 0}}, {3.0f, {40, 0, 0}}, {4.4f, {38, 0, 0}}, {5, {8, 0, 0}}});
  for (auto [arm, side] : {std::pair{"/ArmL", -1.0f}, std::pair{"/ArmR", 1.0f}})
    Keys(*reveal, s + arm,
         {{0, {-60, 0, 0}},
          {1.2f, {-60, 0, 0}},
          {2.6f, {-20, 0, -side * 20}},
          {3.2f, {-105, 0, -side * 40}},
          {5, {-80, 0, -side * 30}}});
  for (const char* forearm : {"/ArmL/ForearmL", "/ArmR/ForearmR"})
    Keys(*reveal, s + forearm, {{0, {-20, 0, 0}}, {2.6f, {-20, 0, 0}}, {3.2f, {-55, 0, 0}}, {5, {-45, 0, 0}}});
  for (auto [leg, shin] : {std::pair{"/LegL", "/LegL/ShinL"}, std::pair{"/LegR", "/LegR/ShinR"}}) {
    // Folds the legs to suit the lowered hips. The thigh at -80 drops about 0.11 and the shin, at
    // -80 + 110 = 30 from upright, about 0.54, so the leg reaches down some 0.65 instead of 1.28.
    Keys(*reveal, b + leg, {{0, {-80, 0, 0}}, {1.2f, {-80, 0, 0}}, {2.6f, {-4, 0, 0}}});
    Keys(*reveal, b + shin, {{0, {110, 0, 0}}, {1.2f, {110, 0, 0}}, {2.6f, {6, 0, 0}}});
  }
  return {Controller(idle, walk, run, attack, flee), reveal};
}

MonsterLook OwlLook() {
  const std::string b = "Body", h = "Body/Head";
  // Both wings beat in step, unlike the deer's arms; only yaw and roll are mirrored for the right
  // one. The tip swings by 0.4 of its own base angle, so -20 moves between -12 and -28, and a
  // phase of 0.2 keeps it out of time with the wing.
  auto wings = [&](AnimationClip& c, glm::vec3 base, glm::vec3 amp, glm::vec3 tip, float cycles) {
    Swing(c, b + "/WingL", base, amp, 0, cycles);
    Swing(c, b + "/WingR", base * glm::vec3(1, -1, -1), amp * glm::vec3(1, -1, -1), 0, cycles);
    Swing(c, b + "/WingL/TipL", tip, tip * 0.4f, 0.2f, cycles);
    Swing(c, b + "/WingR/TipR", tip * glm::vec3(1, -1, -1), tip * glm::vec3(0.4f, -0.4f, -0.4f), 0.2f, cycles);
  };
  auto idle = Clip("OwlIdle", 4.0f, true);
  // The legs keyed at -12 below cancel this stoop of 12, which they would otherwise inherit from
  // Body.
  Swing(*idle, b, {12, 0, 0}, {2, 0, 0});
  // The head turns far round and snaps back, as an owl's does.
  Keys(*idle, h,
       {{0, {0, 0, 0}},
        {0.8f, {0, 0, 0}},
        {1.1f, {0, 95, 0}},
        {2.2f, {0, 95, 12}},
        {2.4f, {0, 0, 0}},
        {3.2f, {-8, -40, -18}},
        {4.0f, {0, 0, 0}}});
  wings(*idle, {4, 0, 6}, {2, 0, 2}, {0, 0, 4}, 1);
  for (const char* leg : {"/LegL", "/LegR"}) Keys(*idle, b + leg, {{0, {-12, 0, 0}}});

  auto walk = Clip("OwlWalk", 1.3f, true);  // a waddling, stooped stalk, wings half open
  Bob(*walk, b, kOwlHip, 0.05f, 2);
  // The lean of 22 equals the Body pitch on the next line, as 34 does in the run and 42 in the
  // flight. Change each pair together.
  Legs(*walk, b, 26, 24, 22);  // legs upright under the stooped body
  Swing(*walk, b, {22, 0, 0}, {0, 0, 6});
  // The head pitches back against the stoop and rolls against the body's sway, which keeps the
  // face steadier than the body.
  Swing(*walk, h, {-18, 0, 0}, {0, 0, -8});
  wings(*walk, {10, 0, 28}, {6, 0, 6}, {0, 0, -10}, 2);

  auto run = Clip("OwlRun", 0.6f, true);  // bounding, wings spread and beating
  Bob(*run, b, kOwlHip - 0.04f, 0.16f, 2);
  Legs(*run, b, 44, 40, 34);
  Swing(*run, b, {34, 0, 0}, {4, 0, 0}, 0, 2);
  Swing(*run, h, {-30, 0, 0}, {4, 0, 0}, 0.2f, 2);
  // The roll of 70 plus or minus 25 sweeps the wings between 45 and 95 degrees, twice in 0.6
  // seconds.
  wings(*run, {-20, 0, 70}, {10, 0, 25}, {0, 0, -20}, 2);

  auto attack = Clip("OwlAttack", 1.4f, false);  // wings flung wide, then it lunges with its talons up
  Keys(*attack, b, {{0, {20, 0, 0}}, {0.8f, {-25, 0, 0}}, {1.0f, {40, 0, 0}}, {1.4f, {20, 0, 0}}});
  Keys(*attack, h, {{0, {-10, 0, 0}}, {0.8f, {10, 0, 0}}, {1.0f, {-30, 0, 0}}, {1.4f, {-10, 0, 0}}});
  for (auto [wing, side] : {std::pair{"/WingL", -1.0f}, std::pair{"/WingR", 1.0f}})
    Keys(*attack, b + wing,
         {{0, {0, 0, -side * 20}},
          {0.8f, {-30, 0, -side * 100}},
          {1.0f, {-70, 0, -side * 40}},
          {1.4f, {0, 0, -side * 25}}});
  // The legs kick forward at 1.0, when the body pitches to 40. The two angles differ a little, so
  // the feet do not move as one.
  Keys(*attack, b + "/LegL", {{0, {0, 0, 0}}, {0.8f, {20, 0, 0}}, {1.0f, {-70, 0, 0}}, {1.4f, {0, 0, 0}}});
  Keys(*attack, b + "/LegR", {{0, {0, 0, 0}}, {0.8f, {20, 0, 0}}, {1.0f, {-60, 0, 0}}, {1.4f, {0, 0, 0}}});

  auto flee = Clip("OwlFlee", 0.5f, true);  // low, wings beating hard, the face turned back at the light
  Bob(*flee, b, kOwlHip - 0.1f, 0.14f, 2);
  Legs(*flee, b, 48, 44, 42);
  Swing(*flee, b, {42, 0, 0}, {4, 0, 0}, 0, 2);
  // Equal keys at both ends hold the head turned by 150 degrees for the whole loop.
  Keys(*flee, h, {{0, {-10, 150, 0}}, {0.5f, {-10, 150, 0}}});
  wings(*flee, {-30, 0, 80}, {14, 0, 35}, {0, 0, -25}, 2);

  auto reveal = Clip("OwlReveal", 5.0f, false);  // folded into a dark lump; unfolds, the head turns round, it shrieks
  reveal->Smooth(b);
  reveal->Position(b, 0, {0, kOwlHip - 0.35f, 0});
  reveal->Position(b, 1.4f, {0, kOwlHip - 0.35f, 0});
  // Rises 0.05 past the standing height and keeps that to the end, so the owl draws itself up for
  // the shriek.
  reveal->Position(b, 2.6f, {0, kOwlHip + 0.05f, 0});
  Keys(*reveal, b, {{0, {50, 0, 0}}, {1.4f, {50, 0, 0}}, {2.6f, {-8, 0, 0}}, {5, {6, 0, 0}}});
  // The parts open one after another: the body from 1.4, the head from 1.6 and the wings from 2.4.
  // Until then the head is turned fully backwards, hiding the face.
  Keys(*reveal, h,
       {{0, {10, 180, 0}},
        {1.6f, {10, 180, 0}},
        {2.0f, {-10, 30, 0}},
        {2.2f, {-10, 0, 0}},
        {2.9f, {-30, 0, 14}},
        {5, {-12, 0, -6}}});
  for (auto [wing, tip, side] :
       {std::tuple{"/WingL", "/WingL/TipL", -1.0f}, std::tuple{"/WingR", "/WingR/TipR", 1.0f}}) {
    Keys(*reveal, b + wing,
         {{0, {20, 0, -side * 5}},
          {2.4f, {20, 0, -side * 5}},
          {3.0f, {-30, 0, -side * 105}},
          {4.4f, {-25, 0, -side * 100}},
          {5, {-10, 0, -side * 60}}});
    Keys(*reveal, b + tip, {{0, {0, 0, 0}}, {2.4f, {0, 0, 0}}, {3.0f, {0, 0, -side * 35}}, {5, {0, 0, -side * 20}}});
  }
  for (auto [leg, shin] : {std::pair{"/LegL", "/LegL/ShinL"}, std::pair{"/LegR", "/LegR/ShinR"}}) {
    // Body's pitch of 50 adds to these while it crouches: the thigh ends up at -10 and the shin at
    // 80 from upright. All three unfold over the same span, 1.4 to 2.6.
    Keys(*reveal, b + leg, {{0, {-60, 0, 0}}, {1.4f, {-60, 0, 0}}, {2.6f, {0, 0, 0}}});
    Keys(*reveal, b + shin, {{0, {90, 0, 0}}, {1.4f, {90, 0, 0}}, {2.6f, {0, 0, 0}}});
  }
  return {Controller(idle, walk, run, attack, flee), reveal};
}

}  // namespace

// Adds a new set of joints under parent on each call. A kind other than Deer gets the owl body,
// the same choice that LookOf makes.
void BuildMonsterBody(Object& parent, MonsterKind kind) {
  if (kind == MonsterKind::Deer)
    BuildDeer(parent);
  else
    BuildOwl(parent);
}

// The first call builds both looks, whichever kind is asked for, so its cost falls there. The
// returned reference stays valid for the rest of the program, and monsters of one kind share the
// controller and clips.
const MonsterLook& LookOf(MonsterKind kind) {
  static const MonsterLook deer = DeerLook(), owl = OwlLook();
  return kind == MonsterKind::Deer ? deer : owl;
}

}  // namespace ember::forest
