/*
 * Assembles everything the player can hold as objects under the eye, and records them in the
 * playerData component it puts on the body. An item has a root that fixes where it rests in view
 * and carries its Animator, and a pivot below it that the clips move; models, hands, fire points
 * and effects hang from the pivot and so follow the animation. AddItem makes that pair and leaves
 * the root inactive, and BuildHandItems files each root in AllItemsInHands as well as in a field
 * or list of its own. Guns refer to their shot trail by the key kShotTrail, under which
 * RegisterShotTrail enters the template.
 */
#include "content/player/hand_items.h"

#include <fmt/format.h>

#include "content/palette.h"
#include "content/player/hand_animations.h"
#include "content/player/hand_models.h"
#include "engine/animation/animator.h"
#include "engine/animation/line_renderer.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/trail_renderer.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/attacks_functions.h"
#include "game/gameplay/enemy_dmg.h"
#include "game/gameplay/player_data.h"

namespace ember::player {
namespace {

using GunType = AttacksFunctions::GunType;

// One set is made per BuildHandItems call and shared by the meshes of all its items, so changing a
// material at run time changes every item that uses it.
struct Materials {
  std::shared_ptr<Material> solid, glow;
};

Materials MakeMaterials() {
  Materials m;
  m.solid = std::make_shared<Material>();
  m.solid->name = "HandHeld";
  m.solid->kind = Material::Kind::Lit;
  m.solid->castShadows = false;
  m.glow = std::make_shared<Material>();
  m.glow->name = "HandHeldGlow";
  m.glow->kind = Material::Kind::Unlit;
  m.glow->emission = palette::kLanternGlass;
  m.glow->castShadows = false;
  return m;
}

/// An item's root: where it rests in view, its animator, and the pivot it moves.
struct Item {
  // Plain pointers to objects the world created; the struct owns nothing.
  Object* root;
  Object* pivot;
};

Item AddItem(World& world, Object& eye, std::string name, const glm::vec3& rest, const glm::vec3& euler,
             std::shared_ptr<const AnimatorController> controller) {
  Object& root = world.CreateObject(std::move(name), &eye);
  root.layer = Layers::Hand;
  root.transform.SetLocalPosition(rest);
  root.transform.SetLocalEulerAngles(euler);
  auto& animator = root.AddComponent<Animator>();
  animator.controller = std::move(controller);
  // The name has to be kPivot, because the clips address their target by it. Anything that should
  // sway, kick or lower with the item belongs under this object, not under the root.
  Object& pivot = world.CreateObject(kPivot, &root);
  pivot.layer = Layers::Hand;
  // Items start hidden, so building the whole set shows nothing until one root is activated.
  root.SetActive(false);
  return {&root, &pivot};
}

Object& BuildAxe(World& world, Object& eye, const Materials& m, int index) {
  Item item = AddItem(world, eye, fmt::format("Axe{}", index), {0.27f, -0.3f, 0.5f}, {22, -12, 22}, AxeController());
  AddHeldMesh(world, *item.pivot, "Model", AxeModel(index), m.solid, {0, 0, 0}, {0, -90, 0});
  // No sleeve: the swing turns the fist about the grip, and a forearm would swing up into the eye.
  AddHeldMesh(world, *item.pivot, "Hand", HandModel(false), m.solid);
  // The blade's hit volume, switched on only by the swing.
  Object& blade = world.CreateObject("HitCollider", item.pivot);
  blade.layer = Layers::Hand;
  auto& box = blade.AddComponent<BoxCollider>();
  box.isTrigger = true;
  // In the pivot's frame the box spans 0.22 to 0.62 upward and -0.08 to 0.52 forward, which keeps
  // it clear of the fist at the origin. It hangs from the pivot, so it travels with the swing.
  box.center = {0, 0.42f, 0.22f};
  box.size = {0.3f, 0.4f, 0.6f};
  blade.AddComponent<EnemyDmg>();
  // The same component serves axe, guns and torch, and the fields filled in tell them apart:
  // colliders here, fire point and sounds for a gun, LIGHT for the torch.
  auto& attacks = item.root->AddComponent<AttacksFunctions>();
  attacks.CollidersToEnable.push_back(Ref<Collider>(box));
  // The callbacks outlive this function, so they capture a Ref by value instead of the local
  // reference.
  Ref<AttacksFunctions> swing(attacks);
  auto& animator = *item.root->GetComponent<Animator>();
  animator.BindEvent("EnableCollider", [swing] { swing->EnableCollider(); });
  animator.BindEvent("DisableCollider", [swing] { swing->DisableCollider(); });
  return *item.root;
}

struct GunLook {
  GunType type;
  glm::vec3 muzzle;  // the barrel's end, in the model's frame
  float muzzleSize;
};
// The row number is the gun's index: it also picks GunModel(index) and the name "Gun0", "Gun1" and
// so on, so rows and models must keep the same order. If kGunCount grows without a new row here,
// the code still compiles and the added gun gets a muzzle size of 0.
const GunLook kGuns[kGunCount] = {
    {GunType::Pistol, {0, 0.075f, 0.19f}, 0.6f}, {GunType::Shotgun, {0, 0.07f, 0.64f}, 1.2f},
    {GunType::Shotgun, {0, 0.07f, 0.61f}, 1.3f}, {GunType::AK47, {0, 0.06f, 0.59f}, 1.0f},
    {GunType::AK47, {0, 0.06f, 0.59f}, 0.9f},
};

/// The line from the rod's tip to the float, drawn while the float is away from the tip.
class FishingLine : public Component {
 public:
  Ref<Object> tip, hook;
  Ref<LineRenderer> line;
  // Does nothing until all three references are set and still point to something. The points are
  // worked out anew on each call, as both the rod and the float can move.
  void LateUpdate() override {
    if (!tip || !hook || !line) return;
    const glm::vec3 from = tip->transform.Position(), to = hook->transform.Position();
    // At rest the float sits 0.02 below the tip, well inside this limit, so no line is drawn until
    // it has left the rod.
    const bool out = glm::distance(from, to) > 0.12f;
    // Clearing comes before the early return; otherwise the last line would stay in the air after
    // the float came back.
    line->positions.clear();
    if (!out) return;
    // A little sag in the middle, as a line hangs.
    const glm::vec3 middle = glm::mix(from, to, 0.5f) - glm::vec3(0, 0.06f * glm::distance(from, to), 0);
    // Blending the two blends gives a quadratic curve with the lowered middle as its control
    // point. The curve drops only half as far as that point: with the float 4 m away the control
    // point lies 0.24 m lower and the line sags 0.12 m. Five points give four straight pieces,
    // with the ends exactly on tip and float.
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
      const glm::vec3 a = glm::mix(from, middle, t), b = glm::mix(middle, to, t);
      line->positions.push_back(glm::mix(a, b, t));
    }
  }
};

// The rod passed in is its pivot, so the tip whips with the cast. The width doubles toward the
// float, which offsets some of the thinning with distance.
void AddFishingLine(World& world, Object& rod, Ref<Object> hook) {
  Object& tip = world.CreateObject("RodTip", &rod);
  tip.transform.SetLocalPosition({0, 1.38f, 0});
  Object& o = world.CreateObject("Line", &rod);
  auto& line = o.AddComponent<LineRenderer>();
  line.startWidth = 0.006f;
  line.endWidth = 0.012f;
  line.startColor = line.endColor = Rgb(0xe8e4da, 0.85f);
  auto& follow = o.AddComponent<FishingLine>();
  follow.tip = tip;
  follow.hook = hook;
  follow.line = line;
}

/// Flames licking round the meat as it cooks over the campfire.
ParticleSystem& AddMeatFire(World& world, Object& parent) {
  Object& o = world.CreateObject("MeatFire", &parent);
  o.layer = Layers::Hand;
  o.transform.SetLocalPosition({0, 0.06f, 0});
  auto& r = o.AddComponent<MeshRenderer>();
  r.overlay = true;
  r.castShadows = false;
  auto& fire = o.AddComponent<ParticleSystem>();
  // A single run that something has to start. Forty flames a second for 1.4 s make about 56, and
  // the last one dies at most half a second after the run ends.
  fire.looping = false;
  fire.playOnAwake = false;
  fire.duration = 1.4f;
  fire.rateOverTime = 40;
  fire.startLifetime = {0.25f, 0.5f};
  fire.startSpeed = {0.15f, 0.4f};
  fire.startSize = {0.025f, 0.06f};
  fire.startRotation = {0, 360};
  fire.startColor = {palette::kFlame, palette::kEmber};
  fire.angle = 25;
  fire.radius = 0.04f;
  // Simulated in the object's own space, so the flames stay round the meat when the view turns.
  fire.worldSpace = false;
  fire.look = ParticleSystem::Look::Triangle;
  fire.sizeOverLifetime = Curve{{0, 1}, {1, 0.1f}};
  return fire;
}

Object& BuildGun(World& world, Object& eye, const Materials& m, Ref<Camera> camera, int index) {
  const GunLook& look = kGuns[index];
  // The pistol has a rest position of its own; the four long guns share the other.
  const glm::vec3 rest = index == 0 ? glm::vec3(0.2f, -0.2f, 0.42f) : glm::vec3(0.19f, -0.21f, 0.36f);
  Item item = AddItem(world, eye, fmt::format("Gun{}", index), rest, {0, -3, 0}, GunController());
  AddHeldMesh(world, *item.pivot, "Model", GunModel(index), m.solid);
  AddHeldMesh(world, *item.pivot, "Hand", HandModel(), m.solid);
  Object& firePoint = world.CreateObject("FirePoint", item.pivot);
  firePoint.transform.SetLocalPosition(look.muzzle);
  auto& attacks = item.root->AddComponent<AttacksFunctions>();
  attacks.IsShooting = true;
  attacks.CurrentGun = look.type;
  attacks.firePoint = firePoint;
  attacks.mainCam = camera;
  attacks.trailPrefab = kShotTrail;
  // AddMuzzleFlash sets the timing, size and colours; the cone, the space and the particle shape
  // are chosen here for the guns.
  ParticleSystem& flash = AddMuzzleFlash(world, *item.pivot, look.muzzle, look.muzzleSize);
  flash.angle = 18;
  flash.radius = 0.01f;
  flash.worldSpace = false;  // the flash stays on the barrel as the view turns
  flash.look = ParticleSystem::Look::Triangle;
  flash.sizeOverLifetime = Curve{{0, 1}, {1, 0.3f}};
  attacks.Muzzle = flash;
  attacks.ShootSound = world.resources.Get<AudioClip>("GunShot");
  attacks.EmptyPistol = world.resources.Get<AudioClip>("Click");
  if (look.type == GunType::Shotgun) {
    // Shotguns get a second fire point 0.012 to the side of the first, one for each barrel. It is
    // set for that type only, so other guns leave shotgunFirePoint2 as it was.
    Object& second = world.CreateObject("FirePoint2", item.pivot);
    second.transform.SetLocalPosition(look.muzzle + glm::vec3(0.012f, 0, 0));
    attacks.shotgunFirePoint2 = second;
  }
  item.root->AddComponent<EnemyDmg>();
  return *item.root;
}

Object& BuildTorch(World& world, Object& eye, const Materials& m) {
  Item item = AddItem(world, eye, "HandWithFlashLight", {0.2f, -0.2f, 0.36f}, {-4, -6, 0}, HeldItemController());
  AddHeldMesh(world, *item.pivot, "Model", TorchModel(), m.solid);
  AddHeldMesh(world, *item.pivot, "Hand", HandModel(), m.solid);
  // Lens and beam both hang under this one object, so the single reference in LIGHT covers the
  // glowing glass and the light it casts.
  Object& lamp = world.CreateObject("Lamp", item.pivot);
  AddHeldMesh(world, lamp, "Lens", TorchLensModel(), m.glow);
  Object& beam = world.CreateObject("Beam", &lamp);
  beam.transform.SetLocalPosition({0, 0, 0.23f});
  beam.transform.SetLocalEulerAngles({3, 0, 0});  // a touch down: the path ahead and the trunks beside it
  auto& light = beam.AddComponent<Light>();
  light.type = Light::Type::Spot;
  light.color = Rgb(0xfff0d0);
  light.intensity = 2.8f;
  light.range = 30;
  light.spotAngle = 58;
  auto& attacks = item.root->AddComponent<AttacksFunctions>();
  attacks.LIGHT = lamp;
  return *item.root;
}

}  // namespace

ParticleSystem& AddMuzzleFlash(World& world, Object& parent, const glm::vec3& at, float size) {
  Object& o = world.CreateObject("Muzzle", &parent);
  o.layer = Layers::Hand;
  o.transform.SetLocalPosition(at);
  // The renderer gets no mesh here; it carries the overlay and shadow settings for the particles
  // on the same object, matching those of the held meshes.
  auto& r = o.AddComponent<MeshRenderer>();
  r.overlay = true;
  r.castShadows = false;
  auto& flash = o.AddComponent<ParticleSystem>();
  flash.looping = false;
  flash.playOnAwake = false;
  flash.duration = 0.1f;
  // No steady stream: the flash comes from the burst alone, and its particles are gone within 0.08
  // s.
  flash.rateOverTime = 0;
  flash.bursts = {{0, 18, 1, 0.05f}};
  flash.startLifetime = {0.04f, 0.08f};
  flash.startSpeed = {0.5f, 2.5f};
  // The size factor scales both ends of the range: the pistol's 0.6 gives 0.036 to 0.096, and a
  // shotgun's 1.3 gives 0.078 to 0.208.
  flash.startSize = {0.06f * size, 0.16f * size};
  flash.startRotation = {0, 360};
  flash.startColor = {palette::kFlame, palette::kEmber};
  return flash;
}

// Each call makes a Mesh of its own from the data, while the material is shared. The object is
// returned so that the caller can hide it or keep a reference, as is done with the raw and cooked
// meat.
Object& AddHeldMesh(World& world, Object& parent, const char* name, MeshData data, std::shared_ptr<Material> material,
                    const glm::vec3& position, const glm::vec3& euler) {
  Object& o = world.CreateObject(name, &parent);
  o.layer = Layers::Hand;
  o.transform.SetLocalPosition(position);
  o.transform.SetLocalEulerAngles(euler);
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = std::make_shared<Mesh>(std::move(data), name);
  r.material = std::move(material);
  r.overlay = true;
  r.castShadows = false;
  r.receiveShadows = false;
  return o;
}

void RegisterShotTrail(World& world) {
  // The function is stored and fills in each object made from the template, so it captures nothing
  // and relies only on the object it is given.
  world.templates.Add(kShotTrail, [](Object& o) {
    auto& trail = o.AddComponent<TrailRenderer>();
    // A point of the trail lasts 0.09 s, during which the width falls from 0.025 to 0.005 and the
    // colour fades to fully transparent, so the tail vanishes instead of being cut off.
    trail.time = 0.09f;
    trail.minVertexDistance = 0.2f;
    trail.widthMultiplier = 0.025f;
    trail.widthCurve = Curve{{0, 1}, {1, 0.2f}};
    trail.colorGradient = Gradient{{0, Rgb(0xfff0b0)}, {1, Color(1, 0.7f, 0.3f, 0)}};
  });
}

playerData& BuildHandItems(World& world, Object& body, Object& eye, Ref<Camera> camera) {
  const Materials m = MakeMaterials();
  auto& rig = body.AddComponent<playerData>();
  rig.Playercamera = camera;
  // Puts the item in the common list and returns a reference for its own field. An item assigned
  // without it would be absent from AllItemsInHands.
  auto add = [&rig](Object& item) -> Ref<Object> {
    rig.AllItemsInHands.push_back(item);
    return item;
  };
  // The list order follows the calls: axes, guns, logs, bag, torch, meat, rod. Within Axes and
  // Guns the position equals the index used for the model.
  for (int i = 0; i < kAxeCount; ++i) rig.Axes.push_back(add(BuildAxe(world, eye, m, i)));
  for (int i = 0; i < kGunCount; ++i) rig.Guns.push_back(add(BuildGun(world, eye, m, camera, i)));
  // The first axe and the first gun are the starting choice. Calling front on an empty list is
  // undefined, so both counts must be at least one.
  rig.axe = rig.Axes.front();
  rig.HandWithGun = rig.Guns.front();

  Item logs = AddItem(world, eye, "HandLog", {0.05f, -0.3f, 0.72f}, {14, 28, 0}, HeldItemController());
  AddHeldMesh(world, *logs.pivot, "Model", LogsModel(), m.solid);
  // Two hands, 0.17 to either side of the middle, since the logs are carried in both arms.
  for (float x : {-0.17f, 0.17f}) AddHeldMesh(world, *logs.pivot, "Hand", HandModel(), m.solid, {x, -0.07f, -0.02f});
  rig.HandLog = add(*logs.root);
  rig.LogHandAnim = logs.root->GetComponent<Animator>();

  Item bag = AddItem(world, eye, "HandWithBag", {0.25f, -0.13f, 0.55f}, {0, -20, 4}, HeldItemController());
  // Carried by its gathered neck, the sack hanging below the fist.
  AddHeldMesh(world, *bag.pivot, "Model", BagModel(), m.solid, {0, -0.17f, 0.02f});
  AddHeldMesh(world, *bag.pivot, "Hand", HandModel(false), m.solid);
  rig.HandWithBag = add(*bag.root);

  rig.HandWithFlashLight = add(BuildTorch(world, eye, m));

  Item meat = AddItem(world, eye, "HandWithFlesh", {0.2f, -0.24f, 0.46f}, {-10, -20, 10}, HeldItemController());
  rig.RawFleshInHand = AddHeldMesh(world, *meat.pivot, "Raw", MeatModel(false), m.solid);
  rig.CookedFleshInHand = AddHeldMesh(world, *meat.pivot, "Cooked", MeatModel(true), m.solid);
  // Raw and cooked meat occupy the same place, so only one may be active at a time; the item
  // starts raw.
  rig.CookedFleshInHand->SetActive(false);
  AddHeldMesh(world, *meat.pivot, "Hand", HandModel(), m.solid);
  rig.MeatFire = AddMeatFire(world, *meat.pivot);
  rig.HandWithFlesh = add(*meat.root);

  Item rod = AddItem(world, eye, "HandWithFishRod", {0.26f, -0.3f, 0.45f}, {48, -12, -6}, RodController());
  AddHeldMesh(world, *rod.pivot, "Model", RodModel(), m.solid);
  // The turn of -48 cancels the root's tilt of 48 about the same axis, so the fist stays roughly
  // level while the rod leans forward. Change one and the other has to follow.
  AddHeldMesh(world, *rod.pivot, "Hand", HandModel(), m.solid, {0, -0.05f, 0}, {-48, 0, 0});
  // Set before AddFishingLine, which copies the reference; the other way round the line would have
  // no float to run to.
  rig.RodHook = AddHeldMesh(world, *rod.pivot, "RodHook", HookModel(), m.solid, {0, 1.36f, 0});
  AddFishingLine(world, *rod.pivot, rig.RodHook);
  rig.HandWithFishRod = add(*rod.root);

  // Hangs from the body rather than the eye, so it stays 1.2 ahead at the same height however the
  // eye is tilted.
  Object& drop = world.CreateObject("DropPos", &body);
  drop.transform.SetLocalPosition({0, 0.3f, 1.2f});
  rig.DropPos = drop;
  return rig;
}

}  // namespace ember::player
