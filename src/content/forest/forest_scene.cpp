#include "content/forest/forest_scene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/ads/ads_content.h"
#include "content/forest/animals.h"
#include "content/forest/camp_use.h"
#include "content/forest/child_sets.h"
#include "content/forest/day_events.h"
#include "content/forest/forest_world.h"
#include "content/forest/night_monsters.h"
#include "content/forest/survival_spots.h"
#include "content/forest/world_clock.h"
#include "content/forest/world_rules.h"
#include "content/hud/hud.h"
#include "content/hud/survival_hud.h"
#include "content/hud/weapon_pictures.h"
#include "content/player/player_rig.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/player_data.h"
#include "game/gameplay/typing_effect.h"
#include "game/world/creature_spawning.h"
#include "game/world/lighting_manager.h"

namespace ember::forest {
namespace {

// Start order in the scene: the level controller hands the hub its player,
// the hub takes the first-play decision, then the camp reads it.
constexpr int kLevelStartOrder = -20;
constexpr int kHubStartOrder = -10;

/// A looping bed of sound heard everywhere.
AudioSource& AddLoop(World& world, Object& parent, const char* clip, float volume) {
  Object& o = world.CreateObject(clip, &parent);
  auto& source = o.AddComponent<AudioSource>();
  source.clip = world.resources.Get<AudioClip>(clip);
  source.loop = true;
  source.playOnAwake = true;
  source.volume = volume;
  return source;
}

/// The woods' bed of sound follows the clock: birds by day, crickets by night,
/// and now and then in the dark a call from somewhere out in the trees. It draws
/// from a random source of its own, so what is heard never changes the game.
class WoodsAmbience : public Component {
 public:
  Ref<Melvar::LightingManager> clock;
  Ref<Object> listener;  // the calls come from around the player
  Ref<AudioSource> birds, crickets, call;
  std::vector<std::shared_ptr<AudioClip>> nightCalls;  // the rarest last
  float birdsVolume = 0.5f, cricketsVolume = 0.45f;
  glm::vec2 callGap{14, 32};       // game seconds between calls
  glm::vec2 callDistance{35, 70};  // metres from the player

  void Update() override {
    const Melvar::LightingManager* hours = clock.Get();
    const float night = hours ? Darkness(hours->TimeOfDay) : 0;
    if (AudioSource* b = birds.Get()) b->volume = birdsVolume * (1 - night);
    if (AudioSource* c = crickets.Get()) c->volume = cricketsVolume * night;
    if (night < 0.8f || nightCalls.empty()) {
      untilCall_ = random_.Range(callGap.x, callGap.y);
      return;
    }
    untilCall_ -= GetWorld().time.deltaTime;
    if (untilCall_ > 0) return;
    untilCall_ = random_.Range(callGap.x, callGap.y);
    AudioSource* source = call.Get();
    const Object* player = listener.Get();
    if (!source || !player) return;
    const float bearing = random_.Range(0.0f, 6.2832f);
    const glm::vec3 from = player->transform.Position() + random_.Range(callDistance.x, callDistance.y) *
                                                              glm::vec3(std::sin(bearing), 0, std::cos(bearing));
    source->Owner().transform.SetPosition(from + glm::vec3(0, 4, 0));
    // Each call is half as likely as the one before it in the list.
    size_t pick = 0;
    while (pick + 1 < nightCalls.size() && random_.Value() < 0.5f) ++pick;
    source->PlayOneShot(nightCalls[pick], random_.Range(0.7f, 1.0f));
  }

 private:
  /// 0 by day, 1 by night, easing over the hour or so of dusk and of dawn.
  static float Darkness(float hour) {
    auto ramp = [](float h, float from, float to) { return std::clamp((h - from) / (to - from), 0.0f, 1.0f); };
    return hour >= 12 ? ramp(hour, ClockTuning::kNightFallHour - 0.5f, ClockTuning::kNightFallHour + 1)
                      : 1 - ramp(hour, ClockTuning::kDaybreakHour - 1, ClockTuning::kDaybreakHour + 0.5f);
  }

  Random random_{0x7700d5};
  float untilCall_ = 0;
};

/// Wind, and the birds and crickets that take turns with the hour; the music
/// and the fire's crackle belong to the audio service and the campfire.
void BuildAmbience(World& world, GameManager& hub) {
  Object& sound = world.CreateObject("Ambience");
  AddLoop(world, sound, "WindLoop", 0.45f);
  auto& ambience = sound.AddComponent<WoodsAmbience>();
  ambience.clock = hub.DaySystem;
  ambience.listener = hub.Playerpos;
  ambience.birds = AddLoop(world, sound, "ForestBirdsLoop", ambience.birdsVolume);
  ambience.crickets = AddLoop(world, sound, "NightCricketsLoop", 0);
  Object& calls = world.CreateObject("NightCalls", &sound);
  auto& call = calls.AddComponent<AudioSource>();
  call.spatialBlend = 1;
  call.minDistance = 20;
  call.maxDistance = 120;
  call.playOnAwake = false;
  ambience.call = call;
  for (const char* clip : {"OwlHoot", "WolfHowl", "MonsterScream"})
    ambience.nightCalls.push_back(world.resources.Get<AudioClip>(clip));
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

  // Scene pieces of the other areas, one call each:
  BuildForestWorldRules(world, hub);
  BuildAmbience(world, hub);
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
