#include "content/checkpoint/cutscenes.h"

#include <fmt/format.h>

#include "content/checkpoint/outbreak_plan.h"
#include "content/checkpoint/people.h"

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

namespace {

/// A straight run along the road from `fromX` to `toX` at `speed`, feet on the ground.
std::shared_ptr<AnimationClip> RoadRun(const std::string& name, float fromX, float toX, float z, float speed) {
  const float length = std::abs(toX - fromX) / speed;
  auto clip = std::make_shared<AnimationClip>(name, length);
  const float yaw = toX < fromX ? -90.0f : 90.0f;
  for (float t = 0;; t = std::min(t + 1.0f, length)) {
    const float x = fromX + (toX - fromX) * t / length;
    clip->Position("", t, OnGround({x, z}));
    clip->Rotation("", t, glm::vec3(0, yaw, 0));
    if (t >= length) break;
  }
  return clip;
}

}  // namespace

void AddOpeningCrowd(World& world, Timeline& opening, const std::shared_ptr<Material>& material) {
  const PeopleMaterials people = MakePeopleMaterials(material);
  Object& crowd = world.CreateObject("Crowd", &opening.Owner());
  // Runners leave the town in twos and threes as the camera comes down the road.
  struct Runner {
    float start, fromX, z, speed;
  };
  const Runner runners[] = {{10, 62, -33.2f, 4.6f}, {11, 64, -35.0f, 4.2f}, {18, 58, -34.4f, 5.0f},
                            {24, 60, -33.6f, 4.4f}, {25, 63, -35.4f, 4.8f}, {33, 56, -34.0f, 4.5f}};
  int i = 0;
  for (const Runner& r : runners) {
    Object& runner = BuildCivilian(world, &crowd, fmt::format("Runner {}", i), Health::Healthy, 20 + i * 7,
                                   OnGround({r.fromX, r.z}), -90, people, "Run");
    auto run = RoadRun(runner.Name(), r.fromX, -14, r.z, r.speed);
    opening.Activation(runner, r.start, r.start + run->Length());
    opening.Animation(runner, run, r.start);
    ++i;
  }
  // The dead come after them, slower, and keep coming.
  for (int k = 0; k < 7; ++k) {
    const float start = 22 + 4.0f * static_cast<float>(k), z = -36 + 0.9f * static_cast<float>(k % 5);
    Zombie dead =
        BuildZombie(world, &crowd, fmt::format("Dead {}", k), 30 + k, OnGround({70, z}), -90, material, "Walk");
    auto walk = RoadRun(dead.root->Name(), 72 - static_cast<float>(k % 3) * 2, 20, z, 1.6f);
    dead.healthBar->SetActive(false);  // not shot at in the opening
    opening.Activation(dead.root, start, opening.duration);
    opening.Animation(dead.root, walk, start);
  }
}

std::vector<stage::Shot> EndShots(glm::vec2 from) {
  return {
      {0, Eye(from, kEye), Eye(from + glm::vec2(0, 6), 1)},
      {3, Eye(from + glm::vec2(-6, -8), 6), Eye(from, 1)},
      {6, Eye(from + glm::vec2(-14, -4), 14), Eye(from, 0)},
  };
}

/// Round the car, up over the road to look down it into the town (where the
/// level-4 intro waits), and back behind the wheel. The flight keeps to the
/// road and its south verge, clear of the tents and the houses' roofs.
std::vector<stage::Shot> CarIntroShots(glm::vec2 car) {
  return {
      {0, Eye(car + glm::vec2(-6, -4), 3), Eye(car, 1)},
      {5, Eye(car + glm::vec2(5, -5), 4), Eye(car + glm::vec2(10, 0), 1)},
      {10, Eye({kTownWest - 6, kRoadZ + 0.5f}, 9), Eye({kTownWest + 24, kRoadZ}, 0)},
      {14, Eye(car + glm::vec2(-5, 0), 2.4f), Eye(car + glm::vec2(6, 0), 1)},
  };
}

}  // namespace ember::checkpoint
