/*
 * Stands four lantern posts inside the camp fence and ties their glass to the hub's change between
 * day and night. Meshes and materials are made once and shared, so the loop creates just objects
 * and renderers. Each pane then adds one entry to each of three hub lists, pairing its renderer
 * with its two looks. The camp must already exist under the hub's Env.
 */
#include "content/forest/camp_lanterns.h"

#include <cmath>

#include "content/models/catalogue.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"
#include "engine/core/portable_math.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_manager.h"

namespace ember::forest {
namespace {

/// A lantern on a post whose glass is clear by day and glows by night.
MeshData LanternPost() {
  models::Model model;
  model.Add(models::Cylinder(0.07f, 0.06f, 2.1f, 6, palette::kWood));
  // The arm is shifted towards +x, which makes +x the side of the post where the lantern hangs.
  model.Add(models::Box({0.5f, 0.06f, 0.06f}, palette::kWoodLight), {0.22f, 2.0f, 0});
  return model.Finish(0.05f, 71);
}

}  // namespace

void BuildCampLanterns(World& world, GameManager& hub, const ForestPlan& plan) {
  Object& camp = *hub.Env->FindChild("Camp");
  // Round the inside of the fence, clear of the paths, the spawn and the props.
  const glm::vec2 spots[] = {{2.1f, 7.7f}, {4.25f, -7.35f}, {-3.6f, -7.7f}, {-7.75f, 2.1f}};
  auto post = std::make_shared<Mesh>(LanternPost(), "LanternPost");
  auto lantern = models::ModelMesh(world, "Lantern");
  auto glass = std::make_shared<Mesh>(models::Cylinder(0.074f, 0.074f, 0.17f, 6, Color(1)), "LanternPane");
  auto solid = std::make_shared<Material>();
  solid->name = "LanternPost";
  auto day = std::make_shared<Material>();
  day->name = "LanternGlassDay";
  day->color = palette::Shade(palette::kLanternGlass, 0.55f);
  auto night = std::make_shared<Material>();
  night->name = "LanternGlassNight";
  night->kind = Material::Kind::Unlit;
  night->color = palette::kLanternGlass;
  night->emission = palette::Shade(palette::kFlame, 0.8f);
  night->castShadows = false;
  Object& group = world.CreateObject("Lanterns", &camp);
  for (const glm::vec2& at : spots) {
    Object& stand = world.CreateObject("LanternPost", &group);
    stand.transform.SetLocalPosition({at.x, plan.GroundHeight(at.x, at.y), at.y});
    // Atan2(-x, -z) is the bearing from the post to the camp's centre; taking off 90 degrees
    // points the arm's +x there instead of +z. For (2.1, 7.7) the bearing is about -165 and the
    // yaw -255.
    stand.transform.SetLocalEulerAngles({0, glm::degrees(portable::Atan2(-at.x, -at.y)) - 90, 0});
    auto& wood = stand.AddComponent<MeshRenderer>();
    wood.mesh = post;
    wood.material = solid;
    Object& hanging = world.CreateObject("Lantern", &stand);
    hanging.transform.SetLocalPosition({0.4f, 1.6f, 0});
    auto& frame = hanging.AddComponent<MeshRenderer>();
    frame.mesh = lantern;
    frame.material = solid;
    Object& pane = world.CreateObject("Glass", &hanging);
    pane.transform.SetLocalPosition({0, 0.04f, 0});
    auto& paneRenderer = pane.AddComponent<MeshRenderer>();
    paneRenderer.mesh = glass;
    paneRenderer.material = day;
    // The three pushes belong together: day and night repeat for each pane so that the lists grow
    // in step.
    hub.MeshesToCHange.push_back(paneRenderer);
    hub.DayMats.push_back(day);
    hub.NightMats.push_back(night);
  }
}

}  // namespace ember::forest
