/*
 * Builds a complete forest scene in a given world from generated shapes, for day or night. The
 * constructor does all the work: it makes the materials, plants trees, rocks and grass at
 * pseudo-random spots on a height function, sets up the camp, then adds lights and camera and
 * points the world's RenderSettings at them. The random sequence starts from a fixed seed, so
 * equal arguments give the same layout every time.
 */
#pragma once
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <memory>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shapes.h"

namespace ember::test {

/// A small forest clearing for pictures and timing: rolling ground, trees,
/// rocks, grass, a campfire with its light, sun, moon and sky.
struct ForestScene {
  // These point at components of objects in the world and do not keep them alive; they dangle once
  // those objects are destroyed.
  Camera* camera = nullptr;
  Light* sun = nullptr;
  Light* moon = nullptr;
  Light* fire = nullptr;
  Light* torch = nullptr;
  std::shared_ptr<Material> sky;

  // Height of the ground at a point, within 1.3 either way (0.9 + 0.4) and 0 at the origin. The
  // ground mesh and everything planted on it use this one function, so a change here moves both
  // together.
  static float Ground(float x, float z) {
    return 0.9f * std::sin(x * 0.11f) * std::cos(z * 0.09f) + 0.4f * std::sin(x * 0.31f + z * 0.23f);
  }

  /// `trees` on a side of `extent` metres; night swaps the sun for the moon and lights the fire.
  ForestScene(World& world, int trees, float extent, bool night) {
    auto& settings = world.Get<RenderSettings>();
    auto lit = std::make_shared<Material>();
    auto leaves = std::make_shared<Material>();
    leaves->kind = Material::Kind::Foliage;
    auto grass = std::make_shared<Material>();
    grass->kind = Material::Kind::Foliage;
    grass->doubleSided = true;
    auto flame = std::make_shared<Material>();
    flame->kind = Material::Kind::Unlit;
    flame->emission = Rgb(0xff8a2a) * 0.6f;

    world.BeginBuild();
    // Makes one object with a mesh and a material; yaw is in degrees. The renderer is returned so
    // that a caller can still change it, as with castShadows or outline below.
    auto add = [&](const char* name, MeshData data, glm::vec3 at, std::shared_ptr<Material> m, bool isStatic,
                   float yaw = 0) -> MeshRenderer& {
      Object& o = world.CreateObject(name);
      o.transform.SetPosition(at);
      o.transform.SetEulerAngles({0, yaw, 0});
      auto& r = o.AddComponent<MeshRenderer>();
      r.mesh = std::make_shared<Mesh>(std::move(data), name);
      r.material = std::move(m);
      r.isStatic = isStatic;
      return r;
    };
    // An extent of 160 gives 160 / 2.5 = 64 as the grid's second argument.
    add("Ground", shapes::Grid(extent, static_cast<int>(extent / 2.5f), Rgb(0x4f6b3a), &Ground), {0, 0, 0}, lit, true)
        .castShadows = false;

    // Shared meshes, as content would make them.
    MeshData treeData = shapes::Box({0.35f, 2.2f, 0.35f}, Rgb(0x5a4030));
    // Raises the trunk by half its height of 2.2, so a box centred on its origin ends up standing
    // on it.
    for (auto& v : treeData.vertices) v.position.y += 1.1f;
    MeshData crown;
    // Three cones of radius 1.6, 1.2 and 0.8 start at heights 1.6, 2.9 and 4.2. The step of 1.3 is
    // less than their height of 2.4, so they overlap and leave no gap.
    for (int i = 0; i < 3; ++i)
      crown.Append(shapes::Cone(1.6f - i * 0.4f, 2.4f, 7, Rgb(i == 1 ? 0x2f5a34 : 0x2a4f2e)),
                   glm::translate(glm::mat4(1), glm::vec3(0, 1.6f + i * 1.3f, 0)));
    MeshData rockData = shapes::Box({1.1f, 0.7f, 0.9f}, Rgb(0x7d7f86));
    MeshData tuft;
    // The blades stand at x = -0.12, 0 and 0.12, the middle one 0.1 further along z so that the
    // tuft is not flat.
    for (int i = 0; i < 3; ++i) {
      MeshData blade = shapes::Cone(0.18f, 0.5f, 3, Rgb(0x5f8a3c));
      tuft.Append(blade, glm::translate(glm::mat4(1), glm::vec3(0.12f * (i - 1), 0, 0.1f * (i % 2))));
    }

    uint32_t seed = 12345;
    // The seed wraps at 32 bits by unsigned arithmetic. Its top 24 bits divided by 2^24 give a
    // value from 0 up to but not including 1, which a float holds exactly. All placement draws
    // from this one sequence, so adding, removing or reordering a call changes everything planted
    // after it.
    auto random = [&] {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (int i = 0; i < trees; ++i) {
      const float x = (random() - 0.5f) * extent, z = (random() - 0.5f) * extent;
      // A skipped tree is not drawn again and takes its rock and grass with it, so `trees` is an
      // upper limit. The test covers a square of 14 by 14 around the origin, where the camera
      // stands.
      if (std::abs(x) < 7 && std::abs(z) < 7) continue;  // the clearing
      // Sinks the trunk a little, so that its flat base does not show above sloping ground.
      const glm::vec3 at(x, Ground(x, z) - 0.1f, z);
      add("Trunk", treeData, at, lit, true, random() * 360);
      add("Crown", crown, at, leaves, true, random() * 360);
      if (i % 3 == 0) {
        const float rx = x + 2.5f, rz = z - 1.5f;
        add("Rock", rockData, {rx, Ground(rx, rz), rz}, lit, true, random() * 360);
      }
      for (int g = 0; g < 3; ++g) {
        const float gx = x + (random() - 0.5f) * 6, gz = z + (random() - 0.5f) * 6;
        add("Grass", tuft, {gx, Ground(gx, gz), gz}, grass, true, random() * 360).castShadows = false;
      }
    }
    // The camp: stones round a fire, a log to sit on, a crate.
    for (int i = 0; i < 7; ++i) {
      // Spaces the stones evenly on a circle of radius 0.8 round the fire at (0, 3). For i = 1 the
      // angle is about 0.898, which puts the stone near x = 0.50, z = 3.63; 57.3 turns radians
      // into the degrees that yaw takes.
      const float a = 6.2831853f * i / 7;
      add("Stone", shapes::Box({0.35f, 0.25f, 0.3f}, Rgb(0x8a8a90)), {0.8f * std::cos(a), 0.1f, 3 + 0.8f * std::sin(a)},
          lit, false, a * 57.3f);
    }
    add("Flames", shapes::Cone(0.45f, 0.9f, 6, Rgb(0xffb347)), {0, 0.05f, 3}, flame, false).castShadows = false;
    add("Log", shapes::Box({2.4f, 0.4f, 0.45f}, Rgb(0x6b4a32)), {0.3f, 0.2f, 5.2f}, lit, false, 10);
    add("Crate", shapes::Box({0.8f, 0.8f, 0.8f}, Rgb(0xa07a48)), {-2.6f, 0.35f, 4.2f}, lit, false, 25).outline = true;
    auto water = std::make_shared<Material>();
    water->kind = Material::Kind::Water;
    water->blend = Material::Blend::Transparent;
    water->color = Color(0.35f, 0.55f, 0.7f, 0.75f);
    add("Pond", shapes::Grid(9, 6, Rgb(0xffffff)), {-7, 0.25f, 12}, water, false);
    auto glow = std::make_shared<Material>();
    glow->kind = Material::Kind::Unlit;
    glow->blend = Material::Blend::Additive;
    glow->color = Color(1.0f, 0.55f, 0.2f, 0.5f);
    add("Glow", shapes::Cone(0.7f, 1.4f, 8, Rgb(0xffffff)), {0, 0.05f, 3}, glow, false).castShadows = false;
    add("Tent", shapes::Cone(1.8f, 2.0f, 4, Rgb(0x9a5a3a)), {3.2f, 0.0f, 6.5f}, lit, false, 45);

    Object& sunObject = world.CreateObject("Sun");
    sunObject.transform.SetEulerAngles({48, -35, 0});
    sun = &sunObject.AddComponent<Light>();
    sun->type = Light::Type::Directional;
    sun->color = Rgb(0xfff1d8);
    sun->intensity = 1.05f;
    sun->shadows = true;
    sun->shadowStrength = 0.85f;
    Object& moonObject = world.CreateObject("Moon");
    moonObject.transform.SetEulerAngles({35, 150, 0});
    moon = &moonObject.AddComponent<Light>();
    moon->type = Light::Type::Directional;
    moon->color = Rgb(0x8fa8ff);
    // The moon exists by day too, at zero intensity, because the settings take a reference to it
    // in both cases.
    moon->intensity = night ? 0.22f : 0;
    Object& fireObject = world.CreateObject("Fire Light");
    fireObject.transform.SetPosition({0, 0.9f, 3});
    fire = &fireObject.AddComponent<Light>();
    fire->color = Rgb(0xff9a4a);
    fire->intensity = night ? 2.6f : 0.6f;
    fire->range = 11;

    Object& eye = world.CreateObject("Main Camera");
    eye.tag = "MainCamera";
    eye.transform.SetPosition({-1.5f, 1.7f, -3.5f});
    eye.transform.SetEulerAngles({8, 12, 0});
    camera = &eye.AddComponent<Camera>();
    // As a child of the camera object the torch moves and turns with the view; its position is an
    // offset from the eye.
    Object& torchObject = world.CreateObject("Torch", &eye);
    torchObject.transform.SetLocalPosition({0.3f, -0.3f, 0});
    torch = &torchObject.AddComponent<Light>();
    torch->type = Light::Type::Spot;
    torch->color = Rgb(0xfff4e0);
    torch->intensity = night ? 1.6f : 0;
    torch->range = 22;
    torch->spotAngle = 38;
    world.EndBuild();

    sky = std::make_shared<Material>();
    sky->kind = Material::Kind::Sky;
    sky->SetFloat("day", night ? 0 : 1);
    sky->SetFloat("cloudCover", 0.45f);
    settings.skybox = sky;
    // By night the settings get an empty reference and the sun is disabled, not destroyed, so the
    // `sun` pointer can still be used.
    settings.sun = night ? Ref<Light>() : Ref<Light>(sun);
    settings.moon = *moon;
    if (night) sun->SetEnabled(false);
    settings.fog = true;
    settings.fogStart = night ? 8 : 20;
    settings.fogEnd = night ? 70 : 140;
    settings.fogColor = night ? Rgb(0x141c2b) : Rgb(0x9fb2c4);
    settings.ambientColor = night ? Rgb(0x1c2538) : Rgb(0x5a6478);
  }
};

}  // namespace ember::test
