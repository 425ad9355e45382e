/*
 * Assembles the outdoor world from its separate builders, either as the full forest with its camp
 * or as plain ground for a level. The full forest is registered as a template and built when
 * instantiated, whereas level ground is built directly.
 */
#include "content/forest/forest_world.h"

#include "content/forest/camp.h"
#include "content/forest/lake.h"
#include "content/forest/sky.h"
#include "content/forest/terrain.h"
#include "content/forest/woods.h"
#include "engine/render/camera.h"

namespace ember::forest {

void BuildForestWorld(Object& root) {
  const ForestPlan& plan = DefaultPlan();
  const ForestMaterials materials = MakeForestMaterials();
  BuildSky(root, materials);
  BuildTerrain(root, plan, materials);
  BuildLake(root, plan, materials);
  BuildCamp(root, plan, materials);
  BuildWoods(root, plan, materials);
  BuildBoundary(root, plan);
}

// Leaves out the camp and takes the caller's plan instead of the default one, yet uses the same
// root name as the template.
Object& BuildLevelGround(World& world, const ForestPlan& plan, const ForestMaterials& materials, bool lake) {
  Object& env = world.CreateObject("ENV");
  BuildSky(env, materials);
  BuildTerrain(env, plan, materials);
  if (lake) BuildLake(env, plan, materials);
  BuildWoods(env, plan, materials);
  BuildBoundary(env, plan);
  return env;
}

void RegisterForestTemplates(World& world) { world.templates.Add("ENV", BuildForestWorld); }

void BuildForestScene(World& world) {
  // Registers only when absent, so an "ENV" template added earlier is the one used.
  if (!world.templates.Has("ENV")) RegisterForestTemplates(world);
  world.Instantiate("ENV");
  const Landmarks& l = DefaultPlan().landmarks;
  Object& eye = world.CreateObject("Main Camera");
  eye.tag = "MainCamera";
  eye.transform.SetPosition(l.playerSpawn + glm::vec3(0, 1.7f, 0));
  eye.transform.SetEulerAngles({4, l.spawnYaw, 0});
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 60;
  // Nothing beyond the fog's end is seen, so nothing there is drawn.
  camera.farClip = 130;
}

}  // namespace ember::forest
