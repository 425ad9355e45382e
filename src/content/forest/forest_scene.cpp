#include "content/forest/forest_scene.h"

#include "content/forest/forest_world.h"
#include "content/player/player_rig.h"
#include "engine/audio/audio_source.h"

namespace ember::forest {
namespace {

/// A looping bed of sound: flat (heard everywhere) or placed in the world.
void AddLoop(World& world, Object& parent, const char* clip, float volume, const glm::vec3* at = nullptr) {
  Object& o = world.CreateObject(clip, &parent);
  auto& source = o.AddComponent<AudioSource>();
  source.clip = world.resources.Get<AudioClip>(clip);
  source.loop = true;
  source.playOnAwake = true;
  source.volume = volume;
  if (at) {
    o.transform.SetPosition(*at);
    source.spatialBlend = 1;
    source.minDistance = 2;
    source.maxDistance = 30;
  }
}

void BuildAmbience(World& world, const Landmarks& l) {
  Object& sound = world.CreateObject("Ambience");
  AddLoop(world, sound, "WindLoop", 0.45f);
  AddLoop(world, sound, "ForestBirdsLoop", 0.5f);
  AddLoop(world, sound, "MusicDay", 0.3f);
  const glm::vec3 fire = l.campCenter + glm::vec3(0, 0.4f, 0);
  AddLoop(world, sound, "FireLoop", 1.4f, &fire);
}

}  // namespace

void BuildGamePlayScene(World& world) {
  world.Instantiate("ENV");
  const Landmarks& l = DefaultPlan().landmarks;
  const player::PlayerRig rig = player::BuildPlayerRig(world, l.playerSpawn, l.spawnYaw);
  player::BuildPlayHud(world, rig);
  BuildAmbience(world, l);
}

}  // namespace ember::forest
