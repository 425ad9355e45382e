/*
 * Assembles a drivable car as a tree of objects: the root carries the one collider and the rigid
 * body, while body, cabin, doors, lamps and wheels hang beneath it as visuals. Meshes and
 * materials are looked up by key in the world's resources, so a second car reuses what the first
 * one made. BuildCar wires the vehicle controller to the wheels and sounds and hands back
 * references to the parts that change at run time. From then on the lamps follow the engine's
 * state frame by frame. AddCollisionSound is a separate step, taken on a car already built.
 */
#include "content/vehicle/car.h"

#include <string>

#include "content/models/car.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/car_player.h"

namespace ember::vehicle {
namespace {

// The key is the name plus the variant, so "CarBody" with variant 1 is kept as "model/CarBody1". A
// builder whose result depends on anything else needs a name of its own, or it would be handed the
// mesh already stored.
std::shared_ptr<Mesh> CarMesh(World& world, const std::string& name, MeshData (*build)(int), int variant) {
  const std::string key = "model/" + name + std::to_string(variant);
  if (!world.resources.Has<Mesh>(key))
    world.resources.Add<Mesh>(key, [key, build, variant] { return std::make_shared<Mesh>(build(variant), key); });
  return world.resources.Get<Mesh>(key);
}

// The kind counts just on the first request for a name; later ones get the stored material
// whatever they pass. The builder keeps the bare `name` pointer, so give it a string literal.
std::shared_ptr<Material> CarMaterial(World& world, const char* name, Material::Kind kind) {
  const std::string key = std::string("material/") + name;
  if (!world.resources.Has<Material>(key))
    world.resources.Add<Material>(key, [name, kind] {
      auto m = std::make_shared<Material>();
      m->name = name;
      m->kind = kind;
      return m;
    });
  return world.resources.Get<Material>(key);
}

// Adds something to look at and nothing to bump into: the root's box does the colliding for the
// whole car. `at` is in the parent's space.
Object& Piece(World& world, Object& parent, const char* name, std::shared_ptr<Mesh> mesh,
              std::shared_ptr<Material> material, const glm::vec3& at = glm::vec3(0)) {
  Object& piece = world.CreateObject(name, &parent);
  piece.transform.SetLocalPosition(at);
  auto& renderer = piece.AddComponent<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = std::move(material);
  return piece;
}

/// A door swings out on its hinge while its animator's "Open" is set, and back when it is cleared.
std::shared_ptr<const AnimatorController> DoorSwing(float outward) {
  // Turns about the vertical axis only. `outward` is the sign that mirrors the doors: 62 degrees
  // for one becomes -62 for the other.
  auto swing = [outward](const char* name, float from, float to, float seconds) {
    auto clip = std::make_shared<AnimationClip>(name, seconds);
    clip->Smooth("")
        .Rotation("", 0, glm::vec3(0, outward * from, 0))
        .Rotation("", seconds, glm::vec3(0, outward * to, 0));
    return clip;
  };
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Open");
  c->AddState("Shut", swing("DoorShut", 0, 0, 0.1f))
      .AddState("Opening", swing("DoorOpening", 0, 62, 0.6f))
      .AddState("Closing", swing("DoorClosing", 62, 0, 0.45f));
  c->AddTransition("Shut", "Opening").When("Open").Fade(0);
  // No exit time here, so clearing "Open" cuts the swing short. Closing starts from 62 degrees,
  // and the short fade hides the jump if the door had got no further than, say, 20.
  c->AddTransition("Opening", "Closing").When("Open", ConditionMode::IfNot).Fade(0.1f);
  c->AddTransition("Closing", "Opening").When("Open").Fade(0.1f);
  // Waits for the closing clip to run out. It ends at 0 degrees, the pose Shut holds, so no fade
  // is needed.
  c->AddTransition("Closing", "Shut").ExitTime(1).Fade(0);
  return c;
}

struct WheelPlace {
  const char* name;
  glm::vec3 center;
  bool front;
};
// Centres are in the car's space. Their height, 0.36, equals the wheel radius set in BuildCar, so
// the tyres just touch the ground at the root's level; change the two together.
constexpr WheelPlace kWheels[] = {
    {"WheelFrontLeft", {-0.83f, 0.36f, 1.3f}, true},
    {"WheelFrontRight", {0.83f, 0.36f, 1.3f}, true},
    {"WheelRearLeft", {-0.83f, 0.36f, -1.3f}, false},
    {"WheelRearRight", {0.83f, 0.36f, -1.3f}, false},
};

}  // namespace

// `position` and `yaw` are set in world terms even when a parent is given. The engine and crash
// clips are fetched here by name, so they belong in the world's resources before a car is built.
Car BuildCar(World& world, int variant, const glm::vec3& position, float yaw, Object* parent) {
  const auto solid = CarMaterial(world, "CarPaint", Material::Kind::Lit);
  auto glow = CarMaterial(world, "CarLamp", Material::Kind::Unlit);
  // The material is shared by every car, so this sets the same glow again on each build. A value
  // that differed per car would change the others' lamps too.
  glow->emission = Rgb(0x301810);  // a little over the lamps' own colours, so they glow at dusk
  glow->castShadows = false;

  Object& root = world.CreateObject(variant == 1 ? "CarBlue" : "CarRed", parent);
  root.transform.SetPosition(position);
  root.transform.SetEulerAngles({0, yaw, 0});
  // One box for body and cabin: a roll lands on the roof, not through it.
  auto& shape = root.AddComponent<BoxCollider>();
  // With the centre at 0.9 the box runs from 0.375 to 1.425 m above the root, which leaves the
  // space under the body to the wheels.
  shape.size = {1.76f, 1.05f, 4.0f};
  shape.center = {0, 0.9f, 0};
  shape.friction = 0.5f;
  auto& body = root.AddComponent<Rigidbody>();
  body.mass = 1150;
  body.angularDrag = 0.1f;

  Piece(world, root, "Body", CarMesh(world, "CarBody", models::CarBody, variant), solid);
  Piece(world, root, "Cabin", CarMesh(world, "CarCabin", models::CarCabin, variant), solid);
  Car car;
  // The offset puts the piece's origin at the hinge, so the animator's plain turn about that
  // origin swings the door instead of spinning it on its middle.
  car.doorLeft = Piece(world, root, "DoorLeft",
                       CarMesh(
                           world, "CarDoorLeft", [](int v) { return models::CarDoor(v, true); }, variant),
                       solid, {-0.9f, 0, 0.55f});
  car.doorRight = Piece(world, root, "DoorRight",
                        CarMesh(
                            world, "CarDoorRight", [](int v) { return models::CarDoor(v, false); }, variant),
                        solid, {0.9f, 0, 0.55f});
  // Made on the first call and shared by all later cars. Each door has its own Animator, so doors
  // can be told to open one by one.
  static const auto swingLeft = DoorSwing(1), swingRight = DoorSwing(-1);
  car.doorLeft->AddComponent<Animator>().controller = swingLeft;
  car.doorRight->AddComponent<Animator>().controller = swingRight;
  // Asked for as variant 0 whatever the car's colour, so both colours share one lamp mesh; the
  // wheels do the same.
  Object& lamps = Piece(world, root, "Lamps",
                        CarMesh(
                            world, "CarLamps", [](int) { return models::CarLamps(); }, 0),
                        glow);
  lamps.GetComponent<MeshRenderer>()->castShadows = false;
  car.lamps = lamps;
  // Headlamps that light the road ahead.
  for (float x : {-0.6f, 0.6f}) {
    // A child of the lamps, so hiding that one object puts out the glow and both beams together.
    Object& beam = world.CreateObject("Headlamp", &lamps);
    beam.transform.SetLocalPosition({x, 0.76f, 2.05f});
    // Tilted down 8 degrees: from 0.76 m up, the middle of the beam meets level ground about 5.4 m
    // ahead.
    beam.transform.SetLocalEulerAngles({8, 0, 0});
    auto& light = beam.AddComponent<Light>();
    light.type = Light::Type::Spot;
    light.color = Rgb(0xffe2b0);
    light.intensity = 1.4f;
    light.range = 22;
    light.spotAngle = 55;
  }

  auto& controller = root.AddComponent<kits::VehicleController>();
  const auto wheelMesh = CarMesh(
      world, "CarWheel", [](int) { return models::CarWheel(); }, 0);
  for (const WheelPlace& place : kWheels) {
    // The drawn wheel and its setup take the same centre from the table, so what is seen matches
    // what the controller works with.
    Object& wheel = Piece(world, root, place.name, wheelMesh, solid, place.center);
    kits::CarWheel w;
    w.visual = wheel;
    w.setup.center = place.center;
    w.setup.radius = 0.36f;
    w.setup.front = place.front;
    // A touch more grip at the rear: the tail stays put in a hard turn or under the brake.
    w.setup.grip = place.front ? 1.6f : 1.8f;
    // The front pair steers; the rear pair drives and takes the handbrake.
    w.steers = place.front;
    w.driven = !place.front;
    w.handbrake = !place.front;
    controller.wheels.push_back(w);
  }

  // Each sound gets an object and source of its own, so a crash does not cut off the engine loop.
  // The sources stay silent until played and are fully positional, placed towards the front of the
  // car.
  auto sound = [&](const char* name) {
    Object& at = world.CreateObject(name, &root);
    at.transform.SetLocalPosition({0, 0.8f, 1.2f});
    auto& source = at.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.spatialBlend = 1;
    source.minDistance = 4;
    source.maxDistance = 60;
    return Ref<AudioSource>(source);
  };
  controller.engineAudio = sound("EngineSound");
  controller.engineAudio->clip = world.resources.Get<AudioClip>("EngineLoop");
  controller.engineAudio->loop = true;
  controller.crashAudio = sound("CrashSound");
  controller.startClip = world.resources.Get<AudioClip>("EngineStart");
  for (int i = 0; i < 3; ++i)
    controller.crashClips.push_back(world.resources.Get<AudioClip>("CarCrash" + std::to_string(i)));
  car.controller = controller;
  // The switch sits on the root, not on the lamps it hides, so turning them off does not turn off
  // the switch as well.
  CarLamps& lampSwitch = root.AddComponent<CarLamps>();
  lampSwitch.engine = car.controller;
  lampSwitch.lamps = car.lamps;
  car.lampSwitch = lampSwitch;
  return car;
}

void CarLamps::LateUpdate() {
  // Without an engine reference the lamps count as off unless `alwaysOn` is set. SetActive is
  // called just when the state changes, not on every frame.
  const bool on = alwaysOn || (engine && engine->EngineRunning());
  if (lamps && lamps->ActiveSelf() != on) lamps->SetActive(on);
}

void AddCollisionSound(World& world, GameManager& hub, const Ref<kits::VehicleController>& car) {
  if (!car) return;
  car->Owner().AddComponent<CarCollisionSound>().car = car;
  // Each car gets its own component, but the hub's list is shared and filled once, or every
  // further car would add the same clips again.
  if (!hub.CarCollisionSOund.empty()) return;
  // Thumps of the body under the kit's own crunch of metal.
  for (const char* clip : {"Put", "LogPick", "ObjectPut"})
    if (world.resources.Has<AudioClip>(clip)) hub.CarCollisionSOund.push_back(world.resources.Get<AudioClip>(clip));
}

}  // namespace ember::vehicle
