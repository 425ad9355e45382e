#include "content/checkpoint/cutscenes.h"

#include "content/checkpoint/outbreak_plan.h"

namespace ember::checkpoint {
namespace {

using namespace place;
constexpr float kEye = 1.62f;

glm::vec3 Eye(glm::vec2 xz, float height) { return OnGround(xz, height); }

}  // namespace

Ref<Timeline> CutScene(World& world, const std::string& name, const std::vector<stage::Shot>& shots) {
  Object& scene = world.CreateObject(name);
  Object& rig = stage::AddCutsceneCamera(world, scene, name + "Camera");
  auto& timeline = scene.AddComponent<Timeline>();
  timeline.duration = shots.back().time;
  timeline.Animation(rig, stage::CameraFlight(name, shots));
  scene.SetActive(false);
  return timeline;
}

std::vector<stage::Shot> OpeningShots() {
  return {
      {0, Eye({96, -10}, 22), Eye({60, -34}, 0)},
      {12, Eye({70, -16}, 14), Eye({48, -34}, 1)},
      {24, Eye({56, -40}, 5), Eye({40, -34}, 1.5f)},
      {36, Eye({40, -30}, 3), Eye({24, -36}, 1.5f)},
      {48, Eye({22, -42}, 6), Eye({2, -34}, 1)},
      {60, Eye({4, -24}, 12), Eye({-10, -34}, 0)},
      {72, Eye({-10, -44}, 6), Eye({-26, -34}, 1.5f)},
      {80, Eye(kPost + glm::vec2(0, -2.5f), kEye + 1.2f), Eye({0, kRoadZ}, 1.4f)},
      {84, Eye(kPost + glm::vec2(0, -2.5f), kEye), Eye({10, kRoadZ}, kEye)},
  };
}

std::vector<stage::Shot> EndShots(glm::vec2 from) {
  return {
      {0, Eye(from, kEye), Eye(from + glm::vec2(0, 6), 1)},
      {3, Eye(from + glm::vec2(-6, -8), 6), Eye(from, 1)},
      {6, Eye(from + glm::vec2(-14, -4), 14), Eye(from, 0)},
  };
}

std::vector<stage::Shot> CarIntroShots(glm::vec2 car) {
  return {
      {0, Eye(car + glm::vec2(-6, 4), 3), Eye(car, 1)},
      {5, Eye(car + glm::vec2(4, 6), 4), Eye(car + glm::vec2(10, 0), 1)},
      {10, Eye({30, -26}, 8), Eye({50, kRoadZ}, 1)},
      {14, Eye(car + glm::vec2(-5, 0), 2.4f), Eye(car + glm::vec2(6, 0), 1)},
  };
}

}  // namespace ember::checkpoint
