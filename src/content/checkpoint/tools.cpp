/*
 * Builds the examination tools and guns of the checkpoint twice over: as pick-ups lying on a desk
 * or rack, and as the guns held before the eye. The model functions return plain mesh data, which
 * Pickup or the held-mesh helper turns into objects. Everything made here is handed back as
 * references in small structs, and the parts that show only in use start inactive. A pick-up and
 * its held twin share the model function, so a change of shape reaches both.
 */
#include "content/checkpoint/tools.h"

#include "content/checkpoint/outbreak_plan.h"
#include "content/checkpoint/props.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"
#include "content/player/hand_items.h"
#include "content/player/hand_models.h"
#include "engine/animation/particle_system.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace ember::checkpoint {
namespace {

using models::Box;
using models::Cylinder;
using models::Model;

MeshData ThermometerModel() {
  Model m;
  m.Add(Box({0.05f, 0.07f, 0.16f}, look::kWhite, 0.012f), {0, 0.09f, 0.03f});
  m.Add(Box({0.04f, 0.11f, 0.05f}, Rgb(0x3a3f4a), 0.01f), {0, 0.03f, -0.02f}, {-15, 0, 0});
  m.Add(Cylinder(0.018f, 0.012f, 0.03f, 8, Rgb(0x3a3f4a)), {0, 0.09f, 0.11f}, {90, 0, 0});
  m.Add(Box({0.006f, 0.014f, 0.02f}, look::kBarrierRed), {0, 0.05f, 0.02f});  // the trigger
  return m.Finish(0.03f, 341);
}

// Kept out of the body's mesh so that it can have a material of its own. The body's back face lies
// at z = 0.03 - 0.08 = -0.05; the screen reaches from -0.053 to -0.049, so it stands out by 3 mm
// with no gap behind it.
MeshData ThermometerScreen() {
  Model m;
  m.Add(Box({0.036f, 0.03f, 0.004f}, Rgb(0xffffff)), {0, 0.1f, -0.051f});
  return m.Finish(0, 342);
}

MeshData ScannerModel() {
  Model m;
  const Color housing = Rgb(0x2f3a48), rubber = Rgb(0x1e2024), bumper = Rgb(0xe07a2a), screen = Rgb(0x0c1a20);
  const Color readout = Rgb(0x58d8e8);
  // The grip along +y: rubber rings, an orange end cap and the trigger.
  m.Add(Cylinder(0.019f, 0.022f, 0.15f, 10, rubber), {0, 0, 0});
  // The rings' radius of 0.0235 is larger than the grip's at either end (0.019 and 0.022), so they
  // stand out along its whole length.
  for (float y : {0.03f, 0.06f, 0.09f}) m.Add(Cylinder(0.0235f, 0.0235f, 0.008f, 10, Rgb(0x2a2c30)), {0, y, 0});
  m.Add(Cylinder(0.025f, 0.023f, 0.016f, 10, bumper), {0, -0.012f, 0});
  m.Add(Box({0.012f, 0.03f, 0.02f}, bumper, 0.004f), {0, 0.11f, 0.025f});
  m.Add(Cylinder(0.024f, 0.032f, 0.035f, 10, housing), {0, 0.145f, 0.01f});
  // The head, tilted back towards the eye: the housing with orange corner
  // bumpers, the screen with its readout, three buttons, the sensor bar along
  // the far edge that the beam leaves from.
  const glm::mat4 head = models::Pose({0, 0.19f, 0.05f}, {-20, 0, 0});
  // Places a part in the head's own frame: positions are relative to the head's centre, and the
  // tilt is applied to all parts alike.
  auto onHead = [&](const MeshData& part, glm::vec3 at) { m.Add(part, head * models::Pose(at)); };
  onHead(Box({0.13f, 0.034f, 0.21f}, housing, 0.012f), {0, 0, 0});
  for (float x : {-0.058f, 0.058f})
    for (float z : {-0.096f, 0.096f}) onHead(Box({0.03f, 0.042f, 0.032f}, bumper, 0.008f), {x, 0, z});
  // The layers are stacked to avoid faces in one plane: the housing's top is at 0.017, the
  // screen's at 0.019 and the readout's at 0.0205.
  onHead(Box({0.096f, 0.006f, 0.11f}, screen), {0, 0.016f, 0.028f});
  // The shift by (width - 0.07) / 2 lines the rows up on one side. A row 0.045 wide has its centre
  // at -0.0125 and its edge at -0.035, the same edge as the row 0.07 wide.
  for (auto [width, z] : {std::pair{0.07f, 0.062f}, std::pair{0.045f, 0.042f}, std::pair{0.058f, 0.022f}})
    onHead(Box({width, 0.007f, 0.01f}, readout), {(width - 0.07f) / 2, 0.017f, z});
  // The remainder gives 0, 1, 2, 3, 0, 1, 2, so the bars are 0.006 to 0.018 long. They are 0.008
  // wide at steps of 0.01, which leaves a gap of 2 mm.
  for (int i = 0; i < 7; ++i)  // the trace of the last sweep
    onHead(Box({0.008f, 0.007f, 0.006f + 0.004f * static_cast<float>((i * 5) % 4)}, Rgb(0x7be08a)),
           {-0.03f + 0.01f * static_cast<float>(i), 0.017f, -0.005f});
  for (auto [x, colour] :
       {std::pair{-0.03f, Rgb(0xd84a3a)}, std::pair{0.0f, Rgb(0x8a9098)}, std::pair{0.03f, Rgb(0x5ac86a)}})
    onHead(Cylinder(0.009f, 0.009f, 0.008f, 8, colour), {x, 0.014f, -0.058f});
  onHead(Box({0.11f, 0.03f, 0.026f}, rubber, 0.006f), {0, -0.004f, 0.114f});
  onHead(Box({0.09f, 0.012f, 0.008f}, readout), {0, 0.006f, 0.125f});
  return m.Finish(0.03f, 343);
}

// A separate mesh, because the beam needs an additive material and is switched on and off apart
// from the scanner's body.
MeshData BeamModel() {
  Model m;
  m.Add(models::Cone(0.14f, 0.5f, 8, Rgb(0x88e0ff)), {0, 0.7f, 0.22f}, {160, 0, 0});
  return m.Finish(0, 344);
}

MeshData RackModel() {
  Model m;
  m.Add(Box({1.8f, 0.08f, 0.5f}, palette::kWood, 0.01f), {0, 0.9f, 0});
  for (float x : {-0.85f, 0.85f})
    for (float z : {-0.2f, 0.2f}) m.Add(Box({0.06f, 0.9f, 0.06f}, palette::kIron), {x, 0.45f, z});
  m.Add(Box({1.8f, 0.7f, 0.05f}, palette::kWoodLight), {0, 1.3f, -0.22f});
  return m.Finish(0.04f, 345);
}

// Serves both the pick-up on the rack and the held gun. The barrels are left out so that they can
// turn on their own.
MeshData MachineGunBody() {
  Model m;
  m.Add(Box({0.07f, 0.09f, 0.32f}, Rgb(0x2b2d30), 0.01f), {0, 0.06f, 0.1f});
  m.Add(Box({0.045f, 0.12f, 0.05f}, Rgb(0x3a2e24), 0.01f), {0, -0.03f, 0.02f}, {-12, 0, 0});
  m.Add(Box({0.05f, 0.05f, 0.12f}, Rgb(0x3a2e24), 0.01f), {0, 0.05f, -0.1f});
  m.Add(Box({0.08f, 0.07f, 0.09f}, Rgb(0x4b5234), 0.01f), {0.06f, 0.04f, 0.12f});  // the ammunition box
  return m.Finish(0.03f, 346);
}

// Six barrels at steps of 60 degrees on a circle of radius 0.02; the second is at about (0.01,
// 0.017). The circle's centre is the mesh's origin, so turning the object about its z axis spins
// the bundle in place.
MeshData MachineGunBarrels() {
  Model m;
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(60.0f * static_cast<float>(i));
    m.Add(Cylinder(0.007f, 0.007f, 0.34f, 5, Rgb(0x45484c)), {0.02f * std::cos(a), 0.02f * std::sin(a), 0}, {90, 0, 0});
  }
  m.Add(Cylinder(0.03f, 0.03f, 0.02f, 8, Rgb(0x2b2d30)), {0, 0, 0.3f}, {90, 0, 0});
  return m.Finish(0.03f, 347);
}

// Position and angles are in world space, even though the object gets a parent. The collider
// stands on the object's origin: a box 0.16 high gets its centre at 0.08 and spans 0 to 0.16 along
// the object's own y axis, which turns with it.
Object& Pickup(World& world, Object& parent, const std::string& name, MeshData mesh, const glm::vec3& at,
               const glm::vec3& euler, const std::shared_ptr<Material>& material, glm::vec3 box) {
  Object& o = world.CreateObject(name, &parent);
  o.transform.SetPosition(at);
  o.transform.SetEulerAngles(euler);
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = std::make_shared<Mesh>(std::move(mesh), name);
  r.material = material;
  auto& collider = o.AddComponent<BoxCollider>();
  collider.size = box;
  collider.center = {0, box.y / 2, 0};
  auto& body = o.AddComponent<Rigidbody>();
  // Kinematic, so the thing stays exactly where it was laid instead of falling or rolling away.
  body.isKinematic = true;
  body.mass = 0.6f;
  return o;
}

// The flash hangs on a mount point that is a child of the gun, so it follows every move of the
// gun.
void AddFlash(World& world, Object& gun, const glm::vec3& at, float size) {
  Object& muzzlePos = world.CreateObject("MuzzlePos", &gun);
  muzzlePos.transform.SetLocalPosition(at);
  player::AddMuzzleFlash(world, muzzlePos, glm::vec3(0), size);
}

}  // namespace

// The desk must have a parent, since the tools become the desk's siblings, not its children. Their
// places are offsets from the desk's world position along the world's axes; a turned desk does not
// turn them.
DeskTools BuildDeskTools(World& world, Object& desk, const std::shared_ptr<Material>& material) {
  DeskTools t;
  const glm::vec3 top = desk.transform.Position() + glm::vec3(0, 0.81f, 0);
  Object& thermo = Pickup(world, *desk.Parent(), "Temperature", ThermometerModel(), top + glm::vec3(-0.45f, 0, 0.05f),
                          {0, 80, 90}, material, {0.12f, 0.16f, 0.22f});  // a little over its shape: easy to aim at
  // The screen gets a copy of the material. Colouring the shared one would tint everything else
  // drawn with it.
  Object& screen =
      player::AddHeldMesh(world, thermo, "Screen", ThermometerScreen(), std::make_shared<Material>(*material));
  // The helper also serves the guns held before the eye. Here the screen belongs to a thing lying
  // in the world, so it must be on the ordinary layer and must not be drawn over other objects.
  screen.layer = 0;
  screen.GetComponent<MeshRenderer>()->overlay = false;
  screen.GetComponent<MeshRenderer>()->material->color = Rgb(0xffeb04);
  Object& image = world.CreateObject("ScannImg", &thermo);
  image.SetActive(false);
  t.thermometer = thermo;
  Object& scanner = Pickup(world, *desk.Parent(), "Scanner", ScannerModel(), top + glm::vec3(0.4f, 0.02f, 0),
                           {90, 70, 0}, material, {0.12f, 0.28f, 0.2f});
  // Additive and unlit, so the beam brightens what is behind it and takes no shading from the
  // lamps.
  auto beamMaterial = std::make_shared<Material>();
  beamMaterial->name = "ScanBeam";
  beamMaterial->kind = Material::Kind::Unlit;
  beamMaterial->blend = Material::Blend::Additive;
  beamMaterial->color = Rgb(0x4aa8c8, 0.6f);
  beamMaterial->castShadows = false;
  Object& beam = world.CreateObject("Render", &scanner);
  auto& br = beam.AddComponent<MeshRenderer>();
  br.mesh = std::make_shared<Mesh>(BeamModel(), "ScanBeam");
  br.material = beamMaterial;
  beam.SetActive(false);
  t.scanner = scanner;
  return t;
}

// The point `at` is on the ground. The guns are children of the stand but are placed in world
// space.
GunRack BuildGunRack(World& world, Object& parent, glm::vec2 at, const std::shared_ptr<Material>& material) {
  GunRack rack;
  Object& stand = world.CreateObject("GunRack", &parent);
  stand.transform.SetPosition(OnGround(at));
  auto& r = stand.AddComponent<MeshRenderer>();
  r.mesh = CachedMesh(world, "GunRack", RackModel);
  r.material = material;
  // The box covers the table only, not the board behind it. Its top is at 0.47 + 0.475 = 0.945,
  // just under the height of 0.95 from which the guns are placed.
  auto& box = stand.AddComponent<BoxCollider>();
  box.size = {1.8f, 0.95f, 0.5f};
  box.center = {0, 0.47f, 0};
  const glm::vec3 top = stand.transform.Position() + glm::vec3(0, 0.95f, 0);
  rack.gun = Pickup(world, stand, "Gun", player::GunModel(3), top + glm::vec3(-0.55f, 0, 0), {0, 90, 90}, material,
                    {0.1f, 0.1f, 0.7f});
  rack.aqm = Pickup(world, stand, "AQM", MachineGunBody(), top + glm::vec3(0.05f, 0.04f, 0), {0, 90, 0}, material,
                    {0.12f, 0.14f, 0.5f});
  rack.pistol = Pickup(world, stand, "Pistol", player::GunModel(0), top + glm::vec3(0.6f, 0, 0), {0, 70, 90}, material,
                       {0.06f, 0.1f, 0.22f});
  return rack;
}

// The guns are children of the eye with local positions, so they move with the view. One material
// serves all three: a change to it shows on each of them.
LevelGuns BuildLevelGuns(World& world, Object& head, Object& eye) {
  (void)head;
  LevelGuns g;
  auto material = std::make_shared<Material>();
  material->name = "HeldGun";
  // Makes the hidden root of one gun. The turn of -3 degrees points the muzzle slightly towards
  // the middle of the view, about 5 cm over a metre, as the gun rests to one side.
  auto gun = [&](const char* name, const glm::vec3& rest) -> Object& {
    Object& root = world.CreateObject(name, &eye);
    root.layer = Layers::Hand;
    root.transform.SetLocalPosition(rest);
    root.transform.SetLocalEulerAngles({0, -3, 0});
    root.SetActive(false);
    return root;
  };
  Object& rifle = gun("LevelGun", {0.19f, -0.21f, 0.36f});
  player::AddHeldMesh(world, rifle, "Model", player::GunModel(3), material);
  player::AddHeldMesh(world, rifle, "Hand", player::HandModel(), material);
  AddFlash(world, rifle, {0, 0.06f, 0.59f}, 1.0f);
  g.gun = rifle;
  Object& mg = gun("LevelAQM", {0.2f, -0.22f, 0.38f});
  player::AddHeldMesh(world, mg, "Model", MachineGunBody(), material);
  // The barrels start at the body's front face, 0.1 + 0.16 = 0.26, and end at 0.6, so the flash at
  // 0.62 sits just before them. The reference is kept so that they can be spun.
  g.aqmBarrel = player::AddHeldMesh(world, mg, "Barrels", MachineGunBarrels(), material, {0, 0.06f, 0.26f});
  player::AddHeldMesh(world, mg, "Hand", player::HandModel(), material);
  AddFlash(world, mg, {0, 0.06f, 0.62f}, 1.3f);
  g.aqm = mg;
  Object& pistol = gun("LevelPistol", {0.2f, -0.2f, 0.42f});
  player::AddHeldMesh(world, pistol, "Model", player::GunModel(0), material);
  player::AddHeldMesh(world, pistol, "Hand", player::HandModel(), material);
  AddFlash(world, pistol, {0, 0.075f, 0.19f}, 0.6f);
  g.pistol = pistol;
  return g;
}

}  // namespace ember::checkpoint
