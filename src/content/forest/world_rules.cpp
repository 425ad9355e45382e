/*
 * Turns the forest's plain scenery into a playable world by finding named children of "Camp",
 * adding components to them and storing the results on the hub. The pick-up templates go in first
 * under three fixed names, and the trees later keep just those names, so the two steps are joined
 * by text alone. The clock gets its two events here, while the fire, the trees and the night
 * banner each get their own wiring step. The child names are a contract with the camp's builder:
 * most lookups are used without a null check, so renaming a child there means changing it here
 * too.
 */
#include "content/forest/world_rules.h"

#include "content/forest/camp_crafts.h"
#include "content/forest/day_night.h"
#include "content/forest/rewarded_stands.h"
#include "content/models/catalogue.h"
#include "content/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/pick_able.h"
#include "game/world/camp_fire.h"
#include "game/world/hit_able.h"
#include "game/world/night_counter.h"
#include "game/world/safe_area_check.h"
#include "kits/firstperson/interactable.h"

namespace ember::forest {
namespace {

// After the level controller (-20) and the hub (-10): the fire reads the
// hub's first-play decision at its start.
constexpr int kCampFireStartOrder = 0;

/// What a felled tree drops: a pick-up that falls and settles where it lands.
struct Drop {
  const char* templateName;
  const char* model;
  // Applied to the model child and, by hand, to the collider; the root itself stays unscaled.
  float scale;
  Color tint;
  const char* text;
  // Sets the flags that tell one kind of pick-up from another; a plain function pointer, so the
  // lambdas in the table can't capture anything.
  void (*role)(PickAble&);
};
// These names are both the template keys and what WireTrees gives each tree to spawn, so a drop is
// renamed in one place.
constexpr const char* kLog = "LogPickup";
constexpr const char* kApple = "ApplePickup";
constexpr const char* kIron = "IronPickup";

// Names that already have a template are skipped, so a second call in the same world adds nothing
// and an earlier template of that name wins.
void RegisterDrops(World& world) {
  static const Drop kDrops[] = {
      {kLog, "Log", 0.55f, Color(1), "Pick up", [](PickAble& p) { p.IsLog = true; }},
      {kApple, "Stone", 0.3f, Rgb(0xd8402e), "Eat", [](PickAble& p) { p.IseatAble = true; }},
      {kIron, "Rock", 0.25f, Rgb(0x8a9098), "Pick up",
       [](PickAble& p) {
         p.IsBagItem = true;
         p.itemName = "Iron";
       }},
  };
  for (const Drop& d : kDrops) {
    if (world.templates.Has(d.templateName)) continue;
    // The table entry is captured by value because `d` is a loop reference, while the builder may
    // be kept long after the loop has ended.
    world.templates.Add(d.templateName, [d](Object& root) {
      World& w = root.GetWorld();
      Object& look = w.CreateObject("Model", &root);
      look.transform.SetLocalScale(glm::vec3(d.scale));
      auto& renderer = look.AddComponent<MeshRenderer>();
      renderer.mesh = models::ModelMesh(w, d.model);
      auto material = std::make_shared<Material>();
      material->color = d.tint;
      renderer.material = material;
      // The mesh bounds don't know about the child's scale, and the box sits on the unscaled root,
      // so size and centre are both multiplied. A log mesh 2 units long at 0.55 gets a box 1.1
      // long; scaling the size alone would shift the box off any mesh that isn't centred on its
      // origin.
      const Bounds b = renderer.mesh->LocalBounds();
      auto& box = root.AddComponent<BoxCollider>();
      box.size = b.Size() * d.scale;
      box.center = b.Center() * d.scale;
      root.AddComponent<Rigidbody>().mass = 4;
      auto& pick = root.AddComponent<PickAble>();
      d.role(pick);
      auto& use = root.AddComponent<kits::Interactable>();
      use.interactionText = d.text;
      Ref<PickAble> self = pick;
      use.onInteract.AddListener([self](Object& g) { self->PickUpObject(g); });
    });
  }
}

// Appends to the clock's events without clearing them, so it must run once per clock or each call
// would be made twice.
void BindClockEvents(Melvar::LightingManager& clock) {
  Ref<Melvar::LightingManager> self = clock;
  auto row = [&](const char* name, float hour, void (Melvar::LightingManager::*call)()) {
    Melvar::EventInfo e;
    e.eventName = name;
    e.Time = hour;
    // Captures the Ref and the member pointer by value, as the parameters of `row` are gone by the
    // time the event fires.
    e.Event.push_back([self, call] { (self.Get()->*call)(); });
    clock.events.push_back(e);
  };
  // Both hours are those at which ClockTuning says the clock holds. If the second one moves, keep
  // it clear of the re-arm hour: with a tolerance of 0.2 it reaches down to 0.8, above
  // kResetEventsHour at 0.4.
  row("Night warning", 14, &Melvar::LightingManager::CallNight);
  row("Night monsters leave", 1, &Melvar::LightingManager::CallMonsterFromNight);
}

CampFire& WireCampFire(Object& camp, GameManager& hub) {
  World& world = camp.GetWorld();
  Object& pit = *camp.FindChild("FirePit");
  pit.tag = "Fire";  // the put-in-fire button looks for it
  auto& crackle = pit.AddComponent<AudioSource>();
  crackle.clip = world.resources.Get<AudioClip>("FireLoop");
  crackle.loop = true;
  crackle.playOnAwake = false;
  crackle.volume = 1.4f;
  crackle.spatialBlend = 1;
  crackle.minDistance = 2;
  crackle.maxDistance = 30;
  auto& fire = pit.AddComponent<CampFire>();
  fire.startOrder = kCampFireStartOrder;
  fire.FireParticle = pit.FindChild("Flames");
  fire.zoneParticle = pit.FindChild("LevelUpBurst")->GetComponent<ParticleSystem>();
  fire.SafeRadious = camp.FindChild("SafeArea");
  camp.FindChild("SafeArea")->AddComponent<SafeAreaCheck>();
  // The order of the children under "SafeSteps" becomes the order of the entries, so reordering
  // them in the camp changes which step is which.
  for (Object* step : camp.FindChild("SafeSteps")->Children()) fire.Scales.push_back(*step);
  fire.traps = camp.FindChild("Traps");
  fire.NightLight = camp.FindChild("NightLight");
  fire.FenceArea = camp.FindChild("SpikeFence");
  fire.Bed = camp.FindChild("CraftedBed");
  fire.InitialLock = camp.FindChild("CraftingTable/CraftingLock");
  // Two empty entries come first so that the first child of "Reveals" lands at index 2, the second
  // at 3 and so on. Dropping them would shift every reveal down by two.
  fire.LevelUnlocks = {nullptr, nullptr};
  for (Object* level : camp.FindChild("Reveals")->Children()) fire.LevelUnlocks.push_back(*level);
  hub.CampFire = fire;
  return fire;
}

// Every child of "ChoppableTrees" is treated as a tree, so nothing else should be parented there.
void WireTrees(Object& camp) {
  for (Object* tree : camp.FindChild("ChoppableTrees")->Children()) {
    tree->tag = "Enemy";  // the axe reacts to what is tagged so
    auto& hitAble = tree->AddComponent<HitAble>();
    hitAble.MainObj = tree->FindChild("Trunk");
    hitAble.WoodStampAfterBreaking = tree->FindChild("Stump");
    hitAble.SpawnPos = tree->FindChild("DropPoint");
    hitAble.LogsToSpawn = kLog;
    hitAble.ApplesToSpawn = kApple;
    hitAble.IronForSpawn = kIron;
    hitAble.IronChance = 0.5f;  // every other tree: the ore is a good share of what a camp needs
    auto& fall = tree->AddComponent<AudioSource>();
    fall.clip = tree->GetWorld().resources.Get<AudioClip>("TreeFall");
    fall.playOnAwake = false;
    fall.spatialBlend = 1;
    fall.maxDistance = 40;
    hitAble.IntereactSound = fall;
  }
}

/// The banner that counts the last seconds of the day, high in the middle.
void BuildNightWarning(World& world, GameManager& hub) {
  // The hub's own reference comes first, then a search by name; with neither, the build stops with
  // an error that names the object, rather than failing later on a null canvas.
  Object* canvas = hub.PlayerUiCanvas.Get();
  if (!canvas) canvas = world.Find("PlayerUiCanvas");
  if (!canvas) throw ResourceError("the night warning needs the player's canvas 'PlayerUiCanvas'");
  // Below the item bar, which it would hide on a narrow screen.
  UiRect& box = AddBox(*canvas, "NightWarning").Anchor({0.5f, 0}, {0, 310}, {820, 120});
  Image& face = box.Owner().AddComponent<Image>();
  face.color = Rgb(0x0b1120, 0.82f);
  face.cornerRadius = 30;
  face.outlineWidth = 3;
  face.outlineColor = Rgb(0xa02a1a);
  UiRect& inner = AddBox(box.Owner(), "Text").Stretch(30, 14, 30, 14);
  Text& label = AddLabel(inner.Owner(), "", 52, FontStyle::Bold, Rgb(0xffb080));
  box.Owner().AddComponent<NightCounter>().Counter = label;
  // Hidden once its parts are in place; the hub holds the object itself, so it can be switched on
  // when the warning is due.
  box.Owner().SetActive(false);
  hub.NightError = box.Owner();
}

}  // namespace

void BuildForestWorldRules(World& world, GameManager& hub) {
  RegisterDrops(world);
  // An environment the hub already holds is reused, so the forest isn't built twice. Everything
  // below the clock looks inside it, so this has to come before the wiring steps.
  if (!hub.Env) hub.Env = world.Instantiate("ENV");
  Object& camp = *hub.Env->FindChild("Camp");
  Melvar::LightingManager& clock = BuildWorldClock(world);
  BindClockEvents(clock);
  hub.DaySystem = clock;
  WireCampFire(camp, hub);
  WireTrees(camp);
  BuildRewardedStands(camp, hub);
  BuildNightWarning(world, hub);
}

}  // namespace ember::forest
