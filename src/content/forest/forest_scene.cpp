#include "content/forest/forest_scene.h"

#include "content/ads/ads_content.h"
#include "content/forest/animals.h"
#include "content/forest/camp_use.h"
#include "content/forest/child_sets.h"
#include "content/forest/day_events.h"
#include "content/forest/forest_world.h"
#include "content/forest/night_monsters.h"
#include "content/forest/survival_spots.h"
#include "content/forest/world_rules.h"
#include "content/hud/hud.h"
#include "content/hud/survival_hud.h"
#include "content/hud/weapon_pictures.h"
#include "content/player/player_rig.h"
#include "engine/audio/audio_source.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/player_data.h"
#include "game/gameplay/typing_effect.h"
#include "game/world/creature_spawning.h"

namespace ember::forest {
namespace {

// Start order in the scene: the level controller hands the hub its player,
// the hub takes the first-play decision, then the camp reads it.
constexpr int kLevelStartOrder = -20;
constexpr int kHubStartOrder = -10;

/// A looping bed of sound heard everywhere.
void AddLoop(World& world, Object& parent, const char* clip, float volume) {
  Object& o = world.CreateObject(clip, &parent);
  auto& source = o.AddComponent<AudioSource>();
  source.clip = world.resources.Get<AudioClip>(clip);
  source.loop = true;
  source.playOnAwake = true;
  source.volume = volume;
}

/// Wind and birds; the music and the fire's crackle belong to the audio service and the campfire.
void BuildAmbience(World& world) {
  Object& sound = world.CreateObject("Ambience");
  AddLoop(world, sound, "WindLoop", 0.45f);
  AddLoop(world, sound, "ForestBirdsLoop", 0.5f);
}

GameManager& BuildHub(World& world) {
  Object& object = world.CreateObject("GameManager");
  auto& hub = object.AddComponent<GameManager>();
  hub.startOrder = kHubStartOrder;
  // The typewriter lives on the hub's object, which stays active while the panel closes.
  auto& typer = object.AddComponent<TypingEffect>();
  hub.Typer = typer;
  return hub;
}

LevelManager& BuildLevel(World& world, GameManager& hub, const Landmarks& l) {
  // The spawner's object stays off through the first-play tutorial.
  hub.Spawner = world.CreateObject("CreatureSpawning").AddComponent<CreatureSpawning>();
  Object& object = world.CreateObject("LevelManager");
  auto& level = object.AddComponent<LevelManager>();
  level.startOrder = kLevelStartOrder;
  Object& spawn = world.CreateObject("PlayerSpawn", &object);
  spawn.transform.SetPosition(l.playerSpawn);
  spawn.transform.SetEulerAngles({0, l.spawnYaw, 0});
  level.PlayerPos.push_back(spawn);
  hub.levelManager = level;
  return level;
}

}  // namespace

void BuildGamePlayScene(World& world) {
  const Landmarks& l = DefaultPlan().landmarks;
  ads::BuildAdsServices(world, true);  // when the game was started here, past the consent scene
  GameManager& hub = BuildHub(world);
  BuildLevel(world, hub, l);
  const player::PlayerRig rig = player::BuildPlayerRig(world, l.playerSpawn, l.spawnYaw);
  hub.Playerpos = rig.root;
  player::BuildPlayHud(world, rig);
  BuildAmbience(world);

  // Scene pieces of the other areas, one call each:
  BuildForestWorldRules(world, hub);
  BuildNightMonsters(world, hub, *rig.hands);
  player::BuildRigHud(world, hub, rig);

  // The camp's table, grinder and metal, and the game's HUD over the rig's.
  if (hub.pf) hub.pf->Spawner = hub.Spawner;
  BuildCampUse(world, hub);
  hud::BuildGameHud(world, hub);
  ads::BuildAdLoadingPanel(world, hub);
  BuildDayEvents(world, hub);
  hud::BuildWeaponPictures(world, hub);
  BuildSurvivalSpots(world, hub);
  BuildChildSets(world, hub);
  hud::BuildSurvivalHud(world, hub);
  // Last, so that the spawner finds every creature template the pieces above registered.
  BuildAnimals(world, hub);
}

}  // namespace ember::forest
