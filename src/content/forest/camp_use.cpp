/*
 * Sets up what the player can use at the camp: the table, the grinder, scrap metal and the drops
 * of felled trees. They all go through AddPickAble, which sends an Interactable's use to a
 * PickAble, whose flags and idx tell the kinds apart. Templates come before instances: scrap is
 * registered before its pieces are placed, and the tree drops must already be registered to be
 * wrapped. The hub needs its Env and levelManager set beforehand.
 */
#include "content/forest/camp_use.h"

#include "content/forest/plan.h"
#include "content/hud/item_models.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/pick_able.h"
#include "kits/firstperson/interactable.h"

namespace ember::forest {
namespace {

/// The bag's kinds: what a felled tree drops, and the scrap lying about the camp.
constexpr const char* kTreeIron = "IronPickup";  // the trees' own drop
constexpr const char* kScrap = "ScrapMetal";
// idx is the number a pick-up carries in PickAble::idx, 0 for ore and 1 for scrap, so a new kind
// needs the same value here and in its template.
struct BagKind {
  int idx;
  const char* name;
  const char* templateName;
};
constexpr BagKind kKinds[] = {{0, "Iron Ore", kTreeIron}, {1, "Scrap Metal", kScrap}};

/// Where the first axe's metal lies, in metres from the fire (x, z): two by the
/// table, the rest about the camp.
constexpr glm::vec2 kScrapSpots[] = {{6.6f, -4.9f}, {3.7f, -5.3f}, {-3.2f, 5.6f}, {7.6f, 2.4f}, {-6.4f, -3.8f}};

/// The grinder stands by the table, facing the fire.
constexpr glm::vec3 kGrinderAt{6.9f, 0, -2.6f};

std::shared_ptr<Material> Lit(const char* name) {
  auto material = std::make_shared<Material>();
  material->name = name;
  material->kind = Material::Kind::Lit;
  return material;
}

Object& AddModel(Object& parent, const char* name, MeshData mesh, std::shared_ptr<Material> material) {
  Object& o = parent.GetWorld().CreateObject(name, &parent);
  auto& renderer = o.AddComponent<MeshRenderer>();
  renderer.mesh = std::make_shared<Mesh>(std::move(mesh), name);
  renderer.material = std::move(material);
  return o;
}

// The box lives in the object's space, so the mesh's centre is shifted by the model's local
// position. The model's rotation and scale are not counted, so pass one that is not turned or
// scaled.
void BoxAround(Object& object, const Object& model) {
  const Bounds b = model.GetComponent<MeshRenderer>()->mesh->LocalBounds();
  auto& box = object.AddComponent<BoxCollider>();
  box.size = b.Size();
  box.center = b.Center() + model.transform.LocalPosition();
}

/// Turns the grinder's wheel while its sound plays.
class GrinderWheel : public Component {
 public:
  Ref<AudioSource> sound;
  Ref<Object> wheel;
  void LateUpdate() override {
    // 720 degrees a second is two turns, or 12 degrees a frame at 60 frames a second; deltaTime
    // keeps that speed at other frame rates.
    if (sound && wheel && sound->IsPlaying()) wheel->transform.Rotate({0, 720 * GetWorld().time.deltaTime, 0});
  }
};

void RegisterScrap(World& world) {
  // The builder runs for each piece made, so each draws its own variant and gets a box that fits
  // it.
  world.templates.Add(kScrap, [](Object& root) {
    root.tag = "Metal";
    const int variant = root.GetWorld().random.Range(0, 2);
    Object& model = AddModel(root, "Model", hud::MetalPieceModel(variant), Lit("ScrapMetal"));
    BoxAround(root, model);
    root.AddComponent<Rigidbody>().mass = 3;
    root.AddComponent<kits::Interactable>().interactionText = "Pick up";
    PickAble& pick = AddPickAble(root);
    pick.IsBagItem = true;
    pick.idx = 1;
    pick.itemName = "Scrap Metal";
  });
}

/// The trees' drops become pick-ups of the hub: logs as logs, ore into the bag.
void MakeDropsPickAble(World& world) {
  struct Role {
    const char* templateName;
    bool log;
  };
  for (const Role& role : {Role{"LogPickup", true}, Role{kTreeIron, false}}) {
    // A drop with no template registered by now is skipped silently and gets no PickAble.
    if (!world.templates.Has(role.templateName)) continue;
    // The old builder is copied out before Add reuses its name, so the new one can run it first
    // and then add the pick-up. Calling this function twice would put two PickAbles on a drop.
    TemplateBuilder inner = world.templates.Get(role.templateName);
    world.templates.Add(role.templateName, [inner, role](Object& root) {
      inner(root);
      PickAble& pick = AddPickAble(root);
      pick.IsLog = role.log;
      pick.IsBagItem = !role.log;
      pick.idx = 0;
      pick.itemName = "Iron Ore";
    });
  }
}

void BuildGrinder(Object& camp, GameManager& hub, const ForestPlan& plan) {
  World& world = camp.GetWorld();
  Object& grinder = world.CreateObject("Grinder", &camp);
  grinder.transform.SetLocalPosition({kGrinderAt.x, plan.GroundHeight(kGrinderAt.x, kGrinderAt.z), kGrinderAt.z});
  // The bearing from (6.9, -2.6) to the fire at the origin is about -69 degrees, so moving the
  // grinder means changing this yaw too.
  grinder.transform.SetLocalEulerAngles({0, -70, 0});
  Object& frame = AddModel(grinder, "Frame", hud::GrinderFrameModel(), Lit("Grinder"));
  Object& wheel = AddModel(grinder, "Wheel", hud::GrinderWheelModel(), Lit("GrinderWheel"));
  wheel.transform.SetLocalPosition({0, 0.98f, 0});
  wheel.transform.SetLocalEulerAngles({0, 0, 90});
  BoxAround(grinder, frame);
  auto& sound = grinder.AddComponent<AudioSource>();
  sound.clip = world.resources.Get<AudioClip>("AxeChop1");
  sound.playOnAwake = false;
  sound.spatialBlend = 1;
  sound.maxDistance = 20;
  auto& spin = grinder.AddComponent<GrinderWheel>();
  spin.sound = sound;
  spin.wheel = wheel;
  grinder.AddComponent<kits::Interactable>().interactionText = "Grind";
  AddPickAble(grinder).IsCutter = true;
  hub.levelManager->Grinder = grinder;
}

}  // namespace

// An Interactable already on the object is reused, so callers that set its text add it first. Each
// call adds another PickAble and listener, so call it once per object.
PickAble& AddPickAble(Object& object) {
  auto& pick = object.AddComponent<PickAble>();
  auto* use = object.GetComponent<kits::Interactable>();
  if (!use) use = &object.AddComponent<kits::Interactable>();
  Ref<PickAble> target = pick;
  use->onInteract.AddListener([target](Object& g) { target->PickUpObject(g); }, object.Name());
  return pick;
}

void BuildCampUse(World& world, GameManager& hub) {
  const ForestPlan& plan = DefaultPlan();
  Object& camp = *hub.Env->FindChild("Camp");
  for (const BagKind& k : kKinds) hub.itemsCanBePicked.push_back({k.idx, k.name, k.templateName});
  hub.LogPickSound = world.resources.Get<AudioClip>("LogPick");
  hub.FleshPicksound = world.resources.Get<AudioClip>("PickUp");
  hub.PickIronSound = world.resources.Get<AudioClip>("ObjectPut");
  hub.InFireSound = world.resources.Get<AudioClip>("Put");
  hub.CraftSound = world.resources.Get<AudioClip>("Craft");

  Object& table = *camp.FindChild("CraftingTable");
  table.AddComponent<kits::Interactable>().interactionText = "Craft";
  AddPickAble(table).IsCraftingTable = true;
  hub.levelManager->CraftingTable = table;
  BuildGrinder(camp, hub, plan);

  RegisterScrap(world);
  MakeDropsPickAble(world);
  for (const glm::vec2& at : kScrapSpots) {
    Object& piece = world.Instantiate(kScrap, &camp);
    piece.transform.SetLocalPosition({at.x, plan.GroundHeight(at.x, at.y) + 0.05f, at.y});
    // The yaw is worked out from x, so the pieces lie at different angles without a random draw: x
    // = 6.6 gives 264 degrees, x = -3.2 gives -128.
    piece.transform.SetLocalEulerAngles({0, at.x * 40, 0});
  }
}

}  // namespace ember::forest
