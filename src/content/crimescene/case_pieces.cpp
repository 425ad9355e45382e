/*
 * Makes the things a crime scene is filled with: evidence, prints, number markers, people and the
 * police car. The shapes are built as mesh data, kept in the world's resources under a name, and
 * drawn through a few small helpers. Evidence and prints are made complete with collider,
 * interaction and the objects they refer to, such as the place on the table or the ring and forced
 * look of a print. Prints start hidden and markers are only registered as a template, so other
 * code decides when they appear.
 */
#include "content/crimescene/case_pieces.h"

#include <cmath>

#include "content/checkpoint/props.h"
#include "content/models/human.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/models/thumbnail.h"
#include "content/vehicle/car.h"
#include "content/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/levelmodes/crime_scene_level.h"
#include "game/levelmodes/demo_cutscene.h"
#include "game/levelmodes/demo_force_player_look_at.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/inventory_item.h"
#include "kits/firstperson/put_back_place.h"

namespace ember::crimescene {
namespace {

using models::Box;
using models::Cylinder;
using models::Model;

const Color kSteel = Rgb(0xb9c0c6);
const Color kBlackGrip = Rgb(0x1f1d1c);
const Color kLeather = Rgb(0x5a3522);
const Color kBlood = Rgb(0x6e1010);
const Color kMarkerYellow = Rgb(0xf2c21b);

// The models of evidence rest on y = 0, so an object can be set straight onto a floor or table
// height. The handle lies behind z = 0 and the blade in front of it.
MeshData Knife() {
  Model m;
  m.Add(Box({0.028f, 0.018f, 0.11f}, kBlackGrip, 0.006f), {0, 0.009f, -0.06f});
  m.Add(Box({0.036f, 0.02f, 0.012f}, kSteel), {0, 0.01f, -0.002f});
  // The blade's outline is drawn in x and y with its length along y; the quarter turn lays it flat
  // along z.
  m.Add(models::Extrude({{-0.014f, 0}, {0.014f, 0}, {0.004f, 0.15f}, {-0.014f, 0.11f}}, 0.004f, kSteel), {0, 0.01f, 0},
        {90, 0, 0});
  m.Add(Box({0.02f, 0.005f, 0.05f}, kBlood), {0, 0.014f, 0.07f});
  return m.Finish(0.0f, 811);
}

MeshData Wallet() {
  Model m;
  m.Add(Box({0.11f, 0.022f, 0.09f}, kLeather, 0.006f), {0, 0.011f, 0});
  m.Add(Box({0.105f, 0.004f, 0.03f}, Rgb(0x7c5a2e)), {0, 0.023f, -0.02f});
  m.Add(Box({0.06f, 0.003f, 0.02f}, Rgb(0x6fa35a)), {0.01f, 0.024f, 0.03f});  // a note peeking out
  return m.Finish(0.0f, 812);
}

MeshData Phone() {
  Model m;
  m.Add(Box({0.075f, 0.012f, 0.15f}, kBlackGrip, 0.008f), {0, 0.006f, 0});
  m.Add(Box({0.066f, 0.002f, 0.13f}, Rgb(0x2c5d8a)), {0, 0.013f, 0});
  m.Add(Box({0.05f, 0.0025f, 0.005f}, Rgb(0xdfe8f0)), {0, 0.0135f, 0.02f});  // a crack across the glass
  return m.Finish(0.0f, 813);
}

// The bar's centre is raised by its own radius, so it touches y = 0. It runs along z from 0 to
// 0.62, where the bent end takes over.
MeshData Crowbar() {
  Model m;
  m.Add(Cylinder(0.012f, 0.012f, 0.62f, 6, Rgb(0xb8261f)), {0, 0.012f, 0}, {90, 0, 0});
  m.Add(Box({0.024f, 0.024f, 0.08f}, Rgb(0xb8261f)), {0, 0.03f, 0.63f}, {-40, 0, 0});
  m.Add(Box({0.04f, 0.01f, 0.05f}, kSteel), {0, 0.01f, -0.02f});
  return m.Finish(0.0f, 814);
}

MeshData Glove() {
  Model m;
  const Color cloth = Rgb(0x2e3138);
  m.Add(Box({0.09f, 0.025f, 0.11f}, cloth, 0.01f), {0, 0.012f, 0});
  for (int i = 0; i < 4; ++i) m.Add(Box({0.018f, 0.02f, 0.07f}, cloth, 0.006f), {-0.03f + 0.02f * i, 0.01f, 0.085f});
  m.Add(Box({0.02f, 0.02f, 0.06f}, cloth, 0.006f), {0.055f, 0.01f, 0.02f}, {0, 40, 0});
  m.Add(Box({0.1f, 0.03f, 0.05f}, cloth, 0.01f), {0, 0.015f, -0.07f});
  return m.Finish(0.0f, 815);
}

// Sole and heel are two flat pieces with a gap of 5 mm: the heel ends at z = -0.06 and the sole
// begins at -0.055.
MeshData Footprint() {
  Model m;
  m.Add(Box({0.1f, 0.006f, 0.17f}, kBlood), {0, 0.003f, 0.03f});
  m.Add(Box({0.08f, 0.006f, 0.08f}, kBlood), {0, 0.003f, -0.1f});
  return m.Finish(0.0f, 816);
}

// Stands upright in x and y, since it belongs on a wall, and is centred on the palm instead of
// resting on y = 0. The fingers are 18 mm wide at steps of 24 mm, from -0.036 to 0.036.
MeshData Handprint() {
  Model m;
  m.Add(Box({0.1f, 0.1f, 0.006f}, kBlood), {0, 0, 0});
  for (int i = 0; i < 4; ++i) m.Add(Box({0.018f, 0.075f, 0.006f}, kBlood), {-0.036f + 0.024f * i, 0.085f, 0});
  m.Add(Box({0.02f, 0.06f, 0.006f}, kBlood), {0.066f, 0.02f, 0}, {0, 0, -45});
  return m.Finish(0.0f, 817);
}

/// A flat band round a print, open in the middle so the print shows through.
/// Black, since its glowing material brings the colour.
MeshData Ring(float radius) { return models::Tube(radius - 0.02f, radius, 0.01f, 24, Rgb(0x000000)); }

// Two boards leaning against each other: each centre is 0.03 from the middle, and half a board's
// height at 22 degrees brings its top edge in by about 0.026.
MeshData MarkerTent() {
  Model m;
  m.Add(Box({0.16f, 0.14f, 0.012f}, kMarkerYellow), {0, 0.065f, 0.03f}, {-22, 0, 0});
  m.Add(Box({0.16f, 0.14f, 0.012f}, kMarkerYellow), {0, 0.065f, -0.03f}, {22, 0, 0});
  return m.Finish(0.0f, 818);
}

// Red is on the negative x side and blue on the positive; the lamps that BuildPoliceCar adds have
// to keep to the same sides.
MeshData LightBar() {
  Model m;
  m.Add(Box({1.0f, 0.12f, 0.26f}, Rgb(0x222222)), {0, 0, 0});
  m.Add(Box({0.44f, 0.1f, 0.22f}, Rgb(0xd02020)), {-0.26f, 0.06f, 0});
  m.Add(Box({0.44f, 0.1f, 0.22f}, Rgb(0x2050e0)), {0.26f, 0.06f, 0});
  return m.Finish(0.0f, 819);
}

// The first mesh stored under a name stays. Data passed later with the same name is dropped, so a
// name must stand for exactly one shape; a ring of another radius, for example, would need another
// name.
std::shared_ptr<Mesh> Cached(World& world, const std::string& name, MeshData data) {
  const std::string key = "model/" + name;
  if (!world.resources.Has<Mesh>(key)) {
    auto mesh = std::make_shared<Mesh>(std::move(data), name);
    world.resources.Add<Mesh>(key, [mesh] { return mesh; });
  }
  return world.resources.Get<Mesh>(key);
}

// Returns the renderer, so that a caller can go on to set its shadows or outline.
MeshRenderer& Draw(Object& o, std::shared_ptr<Mesh> mesh, const std::shared_ptr<Material>& material) {
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material = material;
  return r;
}

// Makes a new material on each call, so changing one does not affect the others. Unlit with
// emission, it shows its colour whatever the light in the room.
std::shared_ptr<Material> Glow(const char* name, Color colour) {
  auto m = std::make_shared<Material>();
  m->name = name;
  m->kind = Material::Kind::Unlit;
  m->emission = colour;
  m->castShadows = false;
  return m;
}

/// Flashes the light bar's two halves in turn.
class Flasher : public Component {
 public:
  Ref<Light> red, blue;
  void Update() override {
    t_ += GetWorld().time.deltaTime;
    // One round takes half a second: at 0.1 s red is lit, at 0.3 s blue, and at 0.6 s red again.
    const bool first = std::fmod(t_, 0.5f) < 0.25f;
    if (red) red->intensity = first ? 3.0f : 0.0f;
    if (blue) blue->intensity = first ? 0.0f : 3.0f;
  }

 private:
  float t_ = 0;
};

}  // namespace

// The name is also used as the object's name, the item's name, part of the mesh's key and the
// words of the prompt, so a change here reaches all of them.
const char* EvidenceName(Evidence kind) {
  switch (kind) {
    case Evidence::Knife:
      return "Knife";
    case Evidence::Wallet:
      return "Wallet";
    case Evidence::Phone:
      return "Phone";
    case Evidence::Crowbar:
      return "Crowbar";
    case Evidence::Glove:
      return "Glove";
  }
  return "Evidence";
}

MeshData EvidenceModel(Evidence kind) {
  switch (kind) {
    case Evidence::Knife:
      return Knife();
    case Evidence::Wallet:
      return Wallet();
    case Evidence::Phone:
      return Phone();
    case Evidence::Crowbar:
      return Crowbar();
    case Evidence::Glove:
      return Glove();
  }
  // A value outside the enumeration still gets a model, so callers need not handle an empty mesh.
  return Wallet();
}

// Enabling the component again starts the walk over from its first point.
void Stroll::OnEnable() { t_ = 0; }

// Walks in a straight line at an even speed and then stays at the end. Over 3 m at a speed of 1.5,
// one second gives k = 0.5, the middle of the way. If both ends are the same, k is 1 at once,
// which avoids dividing by zero.
void Stroll::Update() {
  t_ += GetWorld().time.deltaTime;
  const float length = glm::distance(from, to);
  const float k = length > 0 ? std::min(t_ * speed / length, 1.0f) : 1.0f;
  Owner().transform.SetPosition(glm::mix(from, to, k));
  const glm::vec3 d = to - from;
  // The yaw is measured from the z axis towards x, so a walk along +x faces 90 degrees. A
  // difference in height does not tilt the walker.
  Owner().transform.SetEulerAngles({0, glm::degrees(std::atan2(d.x, d.z)), 0});
}

// Builds a cutscene whose look target sits at `at`, with a stage that carries the sound. The
// children are made before the cutscene component is added.
DemoCutscene& AddForcedLook(World& world, Object& parent, const std::string& name, glm::vec3 at) {
  Object& root = world.CreateObject(name, &parent);
  root.transform.SetPosition(at);
  Object& target = world.CreateObject("DemoForceLookAt", &root);
  target.transform.SetPosition(at);
  target.AddComponent<DemoForcePlayerLookAt>();
  Object& stageObject = world.CreateObject("DemoCutsceneStage", &root);
  auto& speaker = stageObject.AddComponent<AudioSource>();
  speaker.playOnAwake = false;
  // Without a registered click the speaker is left with no clip, and the build goes on.
  if (world.resources.Has<AudioClip>("Click")) speaker.clip = world.resources.Get<AudioClip>("Click");
  world.CreateObject("CurtainReveal", &stageObject);
  return root.AddComponent<DemoCutscene>();
}

// `at` and `yaw` say where the evidence is found, `slot` and `slotYaw` where it belongs on the
// table. Both objects are children of `parent`, so the slot stays put when the evidence is carried
// off. Only the evidence is returned; the slot is reached through the item.
Object& AddEvidence(World& world, Object& parent, Evidence kind, glm::vec3 at, float yaw, glm::vec3 slot, float slotYaw,
                    const std::shared_ptr<Material>& material) {
  const char* name = EvidenceName(kind);
  const auto mesh = Cached(world, std::string("Evidence") + name, EvidenceModel(kind));
  Object& o = world.CreateObject(name, &parent);
  o.transform.SetPosition(at);
  o.transform.SetEulerAngles({0, yaw, 0});
  MeshRenderer& look = Draw(o, mesh, material);
  look.outlineColor = Rgb(0x7fe3ff);
  const Bounds b = mesh->LocalBounds();
  auto& box = o.AddComponent<BoxCollider>();
  box.size = glm::max(b.max - b.min, glm::vec3(0.05f));  // thin things still catch the eye's ray
  // The centre stays that of the mesh, so a box thicker than the thing sticks out equally above
  // and below. The phone is not quite 0.015 high; its box of 0.05 reaches about 0.018 below the
  // surface it lies on.
  box.center = (b.max + b.min) * 0.5f;
  auto& item = o.AddComponent<kits::InventoryItem>();
  item.itemName = name;
  item.canBeHeld = false;  // the level lets the evidence be held once it is bagged
  item.Outliner = look;
  item.icon = models::Thumbnail(EvidenceModel(kind), 128, std::string("Evidence") + name + "Icon");
  auto& use = o.AddComponent<kits::Interactable>();
  use.interactionText = std::string("Take ") + name;
  use.interactionDistance = 2.6f;

  // Its place on the table: a pale outline of it, which the put-back ray finds.
  Object& place = world.CreateObject(std::string(name) + "Place", &parent);
  place.transform.SetPosition(slot);
  place.transform.SetEulerAngles({0, slotYaw, 0});
  MeshRenderer& ghost = Draw(place, mesh, Glow("EvidenceSlot", Rgb(0x3c5a66)));
  ghost.castShadows = false;
  // Flattened to a fifth of its height and 8 percent wider, the copy reads as an outline, and its
  // rim still shows around the thing once that lies in place.
  place.transform.SetLocalScale(glm::vec3(1.08f, 0.2f, 1.08f));
  auto& slotBox = place.AddComponent<BoxCollider>();
  // Small things get a larger target. The phone is 0.075 wide, which is raised to 0.12 and then to
  // 0.156, before the object's scale is applied.
  slotBox.size = glm::max(b.max - b.min, glm::vec3(0.12f, 0.05f, 0.12f)) * 1.3f;
  slotBox.center = {0, 0.05f, 0};
  auto& dock = place.AddComponent<kits::PutBackPlace>();
  dock.reach = 2.6f;
  // This link tells the item which place is its own.
  item.putBackPlace = dock;
  return o;
}

// One function for both kinds: a hand print is upright for a wall, a foot print lies flat on the
// floor. The collider, the reach and the ring all follow from `hand`.
Object& AddPrint(World& world, Object& parent, bool hand, glm::vec3 at, float yaw,
                 const std::shared_ptr<Material>& material) {
  Object& o = world.CreateObject(hand ? "HandPrint" : "FootPrint", &parent);
  o.tag = "ScanAble";
  o.transform.SetPosition(at);
  o.transform.SetEulerAngles({0, yaw, 0});
  Draw(o, Cached(world, hand ? "HandPrint" : "FootPrint", hand ? Handprint() : Footprint()), material).castShadows =
      false;
  auto& box = o.AddComponent<BoxCollider>();
  // The boxes are much larger than the stains, to make them easy to aim at. The thin side is z for
  // a hand print and y for a foot print.
  box.size = hand ? glm::vec3(0.26f, 0.3f, 0.04f) : glm::vec3(0.26f, 0.03f, 0.36f);
  box.center = hand ? glm::vec3(0, 0.03f, 0) : glm::vec3(0, 0.012f, 0);
  auto& stain = o.AddComponent<ScanAbles>();
  stain.Hand = hand;
  stain.Foot = !hand;
  stain.IntereactionDistanc = hand ? 2.2f : 2.8f;  // a print on the floor is farther from the eye

  Object& ring = world.CreateObject("Selected", &o);
  // The ring is made lying flat, which suits the floor; for a wall it has to be stood up.
  if (hand) ring.transform.SetLocalEulerAngles({90, 0, 0});
  ring.transform.SetLocalPosition(hand ? glm::vec3(0, 0.03f, -0.01f) : glm::vec3(0, 0.01f, 0));
  Draw(ring, Cached(world, "PrintRing", Ring(0.22f)), Glow("PrintRing", Rgb(0x7fe3ff))).castShadows = false;
  ring.SetActive(false);
  stain.Selected = ring;
  stain.cutscene = AddForcedLook(world, o, "ScanLook", at);
  // Switched off last, with everything attached. The ring has been switched off by itself as well,
  // so it stays hidden when the print appears.
  o.SetActive(false);
  return o;
}

// May be called more than once; later calls change nothing. The function given to the template
// runs for a marker's own root object and takes the world from it, so it holds no reference to
// this call.
void RegisterMarker(World& world) {
  if (world.templates.Has(kMarkerTemplate)) return;
  world.templates.Add(kMarkerTemplate, [](Object& root) {
    World& w = root.GetWorld();
    auto paint = std::make_shared<Material>();
    paint->name = "Marker";
    Draw(root, Cached(w, "MarkerTent", MarkerTent()), paint);
    // Not made kinematic, so a marker drops and settles on what is beneath it.
    auto& body = root.AddComponent<Rigidbody>();
    body.mass = 0.2f;
    auto& box = root.AddComponent<BoxCollider>();
    box.size = {0.16f, 0.14f, 0.1f};
    box.center = {0, 0.07f, 0};
    // The number on both faces.
    Object& label = AddBillboard(root, "Number", {0, 0.2f, 0}, {100, 80}, 0.002f).Owner();
    Text& number = AddLabel(label, "1", 70, FontStyle::Bold, Rgb(0x1a1a1a));
    number.Owner().GetComponent<UiRect>()->Stretch();
    // The marker gets hold of its text, so that the starting "1" can be replaced by its own
    // number.
    root.AddComponent<Marker>().MarkerNumber = number;
  });
}

// Without a material the figure gets a new one of its own.
Object& BuildSuspect(World& world, Object* parent, const std::string& name, bool walking,
                     const std::shared_ptr<Material>& material) {
  models::HumanLook look;
  look.shirt = Rgb(0x26282c);
  look.trousers = Rgb(0x34476a);
  look.hair = Rgb(0x1a1410);
  look.cap = true;  // the hood, drawn up
  look.seed = 91;
  look.rest = walking ? "Walk" : "Idle";
  return models::BuildHuman(world, parent, name, look, material ? material : std::make_shared<Material>());
}

Object& BuildOfficer(World& world, Object* parent, const std::string& name, bool walking) {
  models::HumanLook look;
  look.shirt = Rgb(0x1f3a68);
  look.trousers = Rgb(0x1a1d24);
  look.cap = true;
  look.vest = true;
  look.gear = Rgb(0x141820);
  look.seed = 47;
  look.rest = walking ? "Walk" : "Idle";
  return models::BuildHuman(world, parent, name, look, std::make_shared<Material>());
}

// Takes an ordinary car and makes a piece of scenery of it. The returned object is the car's body,
// and the light bar is its child, so moving the body moves everything.
Object& BuildPoliceCar(World& world, Object& parent, glm::vec3 at, float yaw) {
  vehicle::Car car = vehicle::BuildCar(world, 1, at, yaw, &parent);
  Object& body = car.controller->Owner();
  body.SetName("PoliceCar");
  // The body must not be left to physics: with its box switched off below, nothing here would hold
  // it up.
  if (auto* rb = body.GetComponent<Rigidbody>()) rb->isKinematic = true;
  if (auto* box = body.GetComponent<BoxCollider>()) box->SetEnabled(false);
  Object& bar = world.CreateObject("LightBar", &body);
  bar.transform.SetLocalPosition({0, 1.55f, -0.2f});
  auto lamps = std::make_shared<Material>();
  lamps->name = "PoliceLights";
  lamps->emission = Rgb(0x303030);
  Draw(bar, Cached(world, "PoliceLightBar", LightBar()), lamps);
  // Added before the lamps, because the loop fills in its two lights.
  auto& flash = bar.AddComponent<Flasher>();
  for (float x : {-0.3f, 0.3f}) {
    Object& lamp = world.CreateObject("Flash", &bar);
    lamp.transform.SetLocalPosition({x, 0.3f, 0});
    auto& light = lamp.AddComponent<Light>();
    light.type = Light::Type::Point;
    // The side decides both the colour here and which of the flasher's lights this one becomes:
    // -0.3 is red, 0.3 is blue.
    light.color = x < 0 ? Rgb(0xff2020) : Rgb(0x3060ff);
    light.range = 12;
    (x < 0 ? flash.red : flash.blue) = light;
  }
  return body;
}

}  // namespace ember::crimescene
