/*
 * Builds the forest scene in a test world and checks it through its object tree, through physics
 * queries and with a simulated walker. The expected positions come from DefaultPlan(), so the
 * tests hold the built scene against the plan. SetUp runs before each case, so a camera or walker
 * moved in one does not affect the next. Distances along the ground are taken in x and z only,
 * with height checked separately.
 */
#include <gtest/gtest.h>

#include "engine/animation/particle_system.h"

#include "content/forest/forest_lod.h"
#include "content/forest/forest_world.h"
#include "engine/core/layers.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "support/test_world.h"

namespace ember::forest {
namespace {

/// The built forest scene, shared by the cases below (it takes a while to build).
class ForestWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildForestScene(t.world());
    // The near-detail test counts the visible trees round the camp straight after this, so the
    // level of detail must already have been chosen in these frames.
    t.Frames(2);
  }
  const Landmarks& landmarks() const { return DefaultPlan().landmarks; }
  test::TestWorld t;
};

TEST_F(ForestWorld, RegistersTheEnvTemplateWithGroundSkyAndLights) {
  EXPECT_TRUE(t->templates.Has("ENV"));
  // The instance made from the ENV template carries this name. The FindChild paths below are
  // relative to it.
  Object* env = t->Find("ENV (Clone)");
  ASSERT_NE(env, nullptr);
  Object* terrain = env->FindChild("Terrain");
  ASSERT_NE(terrain, nullptr);
  // The spawn test's rays and overlap checks pick out or leave out the terrain by this layer, so a
  // terrain on another layer would break them.
  EXPECT_EQ(terrain->layer, Layers::Ground);
  EXPECT_NE(terrain->GetComponent<TerrainCollider>(), nullptr);
  auto& settings = t->Get<RenderSettings>();
  ASSERT_TRUE(settings.skybox);
  EXPECT_EQ(settings.skybox->kind, Material::Kind::Sky);
  ASSERT_TRUE(settings.sun);
  EXPECT_EQ(settings.sun->type, Light::Type::Directional);
  EXPECT_TRUE(settings.sun->shadows);
  ASSERT_TRUE(settings.moon);
  EXPECT_TRUE(settings.fog);
  EXPECT_GE(settings.fogEnd, 100.0f);
  EXPECT_LE(settings.fogEnd, 140.0f);
  Light* fire = env->FindChild("Camp/FirePit/Flames/FireLight")->GetComponent<Light>();
  EXPECT_EQ(fire->type, Light::Type::Point);
  EXPECT_GT(fire->color.r, fire->color.b) << "warm";
  for (const char* name : {"Camp/Tent/Bedroll", "Camp/CraftingTable", "Camp/NoticeBoard", "Camp/Fence/Gate",
                           "Camp/WeaponRack", "Camp/Anchors/Bed", "Lake/Water", "Lake/ShoreSpot"})
    EXPECT_NE(env->FindChild(name), nullptr) << name;
  EXPECT_EQ(env->FindChild("Lake/Water")->GetComponent<MeshRenderer>()->material->kind, Material::Kind::Water);
  // Scenery never moves, so the renderer may merge all of it; only the trees
  // that can be felled stand apart, each with a collider, a trunk and a stump.
  Object* choppable = env->FindChild("Camp/ChoppableTrees");
  ASSERT_NE(choppable, nullptr);
  EXPECT_GE(choppable->Children().size(), 4u);
  for (Object* tree : choppable->Children()) {
    EXPECT_NE(tree->GetComponent<CapsuleCollider>(), nullptr);
    ASSERT_NE(tree->FindChild("Trunk"), nullptr);
    ASSERT_NE(tree->FindChild("Stump"), nullptr);
    // The stump is there from the start but hidden while the tree stands.
    EXPECT_FALSE(tree->FindChild("Stump")->ActiveSelf());
    EXPECT_NE(tree->FindChild("DropPoint"), nullptr);
  }
  // Particles, the safe area, which grows with the fire, and the traps' snapping jaws move too.
  Object* safeArea = env->FindChild("Camp/SafeArea");
  ASSERT_NE(safeArea, nullptr);
  Object* traps = env->FindChild("Camp/Traps");
  ASSERT_NE(traps, nullptr);
  for (MeshRenderer* r : env->GetComponentsInChildren<MeshRenderer>(true)) {
    // The safe area is exempted both as the object itself and through its children, so a renderer
    // on either may move.
    if (!r->Owner().IsChildOf(*choppable) && !r->GetComponent<ParticleSystem>() && &r->Owner() != safeArea &&
        !r->Owner().IsChildOf(*safeArea) && !r->Owner().IsChildOf(*traps)) {
      ASSERT_TRUE(r->isStatic) << r->Path();
    }
  }
}

TEST_F(ForestWorld, SpawnStandsOnTheGroundAndInNoCollider) {
  const glm::vec3 spawn = landmarks().playerSpawn;
  // The ray starts 5 above the spawn and is 10 long, so it finds ground up to 5 below it. The mask
  // holds the Ground bit alone, so a prop overhead cannot be taken for the floor.
  auto hit = Physics::Raycast(t.world(), spawn + glm::vec3(0, 5, 0), {0, -1, 0}, 10, 1u << Layers::Ground);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.y, spawn.y, 0.05f);
  // The sphere spans heights 0.3 to 1.5 above the spawn, roughly a standing body. The inverted
  // mask leaves out the terrain and tests against everything else.
  EXPECT_TRUE(Physics::OverlapSphere(t.world(), spawn + glm::vec3(0, 0.9f, 0), 0.6f, ~(1u << Layers::Ground)).empty());
  // The fence stands round the spawn: every way out crosses it or a gap.
  int blocked = 0;
  // 24 rays, 15 degrees apart, make the full circle. Each reaches 0.5 past the fence line, and the
  // threshold of 14 leaves room for the gate and other gaps.
  for (int i = 0; i < 24; ++i) {
    const float a = glm::radians(i * 15.0f);
    const glm::vec3 from = landmarks().campCenter + glm::vec3(0, 0.7f, 0);
    if (Physics::Raycast(t.world(), from, {glm::sin(a), 0, glm::cos(a)}, landmarks().fenceRadius + 0.5f)) ++blocked;
  }
  EXPECT_GE(blocked, 14) << "most bearings meet the fence or a prop";
}

TEST_F(ForestWorld, WallsKeepThePlayerOutOfDeepWaterAndInsideTheForest) {
  const Landmarks& l = landmarks();
  // From the shore towards the middle of the lake: a wall before deep water.
  const glm::vec3 shore = l.lakeShore + glm::vec3(0, 1, 0);
  // With y at 0 the ray stays level, 1 above the shore point, instead of dipping towards the lake
  // bed.
  const glm::vec3 toLake = glm::normalize(glm::vec3(l.lakeCenter.x - shore.x, 0, l.lakeCenter.z - shore.z));
  auto wall = Physics::Raycast(t.world(), shore, toLake, 20);
  ASSERT_TRUE(wall.has_value());
  // Steps back 0.4 from the wall to a spot the player could still reach; the ground there must not
  // lie below zero.
  const glm::vec3 before = wall->point - toLake * 0.4f;
  EXPECT_GE(DefaultPlan().GroundHeight(before.x, before.z), 0.0f);
  // Out from the camp in every direction, something stops the player by the edge.
  for (int i = 0; i < 16; ++i) {
    // Sixteen bearings 22.5 degrees apart, turned by 3 degrees: the first is 3 and the last 340.5.
    const float a = glm::radians(i * 22.5f + 3);
    const glm::vec3 dir(glm::sin(a), 0, glm::cos(a));
    // Starts 60 out from the origin and 1 above the ground at that point, so the terrain under the
    // start does not block the ray.
    const glm::vec3 from = dir * 60.0f + glm::vec3(0, DefaultPlan().GroundHeight(dir.x * 60, dir.z * 60) + 1.0f, 0);
    auto hit = Physics::Raycast(t.world(), from, dir, 60);
    ASSERT_TRUE(hit.has_value()) << "open at bearing " << i * 22.5f;
    EXPECT_LT(glm::length(glm::vec2(hit->point.x, hit->point.z)), kPlayRadius + 1.5f);
  }
}

TEST_F(ForestWorld, AWalkerFollowsThePathFromCampToLake) {
  Object& walker = t->CreateObject("Walker");
  walker.layer = Layers::Player;
  walker.transform.SetPosition(landmarks().playerSpawn + glm::vec3(0, 0.05f, 0));
  auto& mover = walker.AddComponent<CharacterMover>();
  t.Frames(1);
  // The spawn lies on the path between the fire and the gate: walk on from there.
  const Path& path = DefaultPlan().paths[0];
  const float speed = 3.0f, dt = 0.02f;
  float fall = 0;
  // Starts at point 1 because point 0 is at the camp centre, where the fire is, and the walker
  // would first turn back to it.
  for (size_t i = 1; i < path.points.size(); ++i) {
    const glm::vec2 target = path.points[i];
    // 1500 steps of 0.06 allow 90 units for each point. The cap keeps a stuck walker from looping
    // for ever; it then fails the distance check at the end.
    for (int step = 0; step < 1500; ++step) {
      const glm::vec3 at = walker.transform.Position();
      const glm::vec2 to = target - glm::vec2(at.x, at.z);
      if (glm::length(to) < 0.3f) break;
      // On the ground a small constant downward speed keeps the walker in contact on downhill
      // stretches. In the air the fall speed grows by 9.8 * 0.02 = 0.196 each step.
      fall = mover.IsGrounded() ? -0.5f : fall - 9.8f * dt;
      // The break above guarantees that `to` is at least 0.3 long, so normalize never divides by
      // zero.
      const glm::vec2 flat = glm::normalize(to) * glm::min(speed * dt, glm::length(to));
      mover.Move({flat.x, fall * dt, flat.y});
      t.Frames(1, dt);
    }
  }
  const glm::vec3 end = walker.transform.Position();
  // The walker stops within 0.3 of the last point, and the plan's tests keep that point within 0.5
  // of the shore, so 0.8 is the most a good walk can miss by.
  EXPECT_LT(glm::distance(glm::vec2(end.x, end.z), glm::vec2(landmarks().lakeShore.x, landmarks().lakeShore.z)), 1.0f);
  EXPECT_NEAR(end.y, DefaultPlan().GroundHeight(end.x, end.z), 0.2f);
}

TEST_F(ForestWorld, WoodsShowNearDetailRoundTheCameraOnly) {
  auto* lod = t->FindObjectOfType<ForestLod>();
  ASSERT_NE(lod, nullptr);
  ASSERT_GT(lod->chunks.size(), 100u);
  // A chunk may have no near trees at all, so the reference is tested before its active state.
  auto count = [&] {
    int nearTrees = 0;
    for (auto& c : lod->chunks)
      if (c.nearTrees && c.nearTrees->ActiveSelf()) ++nearTrees;
    return nearTrees;
  };
  const int atCamp = count();
  // With more than 100 chunks in the woods, fewer than 40 in detail shows that the detail is
  // limited to the camera's surroundings.
  EXPECT_GT(atCamp, 4);
  EXPECT_LT(atCamp, 40);
  // Walk the camera to the lake: the detail follows it.
  Object* eye = t->FindWithTag("MainCamera");
  ASSERT_NE(eye, nullptr);
  eye->transform.SetPosition(landmarks().lakeShore + glm::vec3(0, 1.7f, 0));
  t.Advance(0.5f);
  for (auto& c : lod->chunks) {
    // Chunk centres are flat x and z points, so the camera's height plays no part. At exactly
    // nearDistance the far trees are shown and the near ones hidden, so the two never appear
    // together.
    const float d = glm::distance(c.centre, glm::vec2(landmarks().lakeShore.x, landmarks().lakeShore.z));
    if (c.nearTrees) {
      EXPECT_EQ(c.nearTrees->ActiveSelf(), d < lod->nearDistance);
    }
    if (c.farTrees) {
      EXPECT_EQ(c.farTrees->ActiveSelf(), d >= lod->nearDistance);
    }
  }
}

}  // namespace
}  // namespace ember::forest
