/*
 * Sends rays, sphere casts and overlap queries into the physics world and checks which colliders
 * answer, and where. Most tests use a scene with its targets in a row along +z, so the nearest
 * permitted one can be checked by name and distance. Others move, scale, switch off or destroy
 * colliders between queries to see that the answers follow. Mesh colliders are tried both as
 * triangles and as convex hulls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "support/physics_scene.h"
#include "support/test_world.h"

namespace ember::test {
namespace {

/// Looking down +z from (0, 1, 0): a trigger at 3 m, a wall at 5 m, a rock
/// on layer Interactable at 8 m, all above a ground on layer Ground.
struct RayScene {
  // Has to come before the colliders, whose initialisers add boxes to this world.
  TestWorld tw;
  BoxCollider& ground = AddBox(tw.world(), "Ground", {0, -0.5f, 0}, {40, 1, 40}, Layers::Ground);
  // The targets are 1 m deep and placed by their centres, so a ray meets each half a metre
  // earlier: at 2.5, 4.5 and 7.5 m.
  BoxCollider& zone = AddBox(tw.world(), "Zone", {0, 1, 3}, {2, 2, 1}, 0, true);
  BoxCollider& wall = AddBox(tw.world(), "Wall", {0, 1, 5}, {4, 2, 1});
  BoxCollider& rock = AddBox(tw.world(), "Rock", {0, 1, 8}, {1, 1, 1}, Layers::Interactable);
  RayScene() { tw.Frames(1); }

  // A miss becomes a name too, so hits and misses can be checked with the same comparison.
  std::string Name(const std::optional<RaycastHit>& hit) { return hit ? hit->collider->Owner().Name() : "nothing"; }
};

TEST(Raycast, NearestHitHonoursMasksAndTriggers) {
  RayScene s;
  const glm::vec3 eye{0, 1, 0}, ahead{0, 0, 1};
  // Clearing bit 0 removes the wall and the zone together, since both are on the Default layer,
  // and leaves the rock. With the Ground mask nothing is hit, because the ray runs level, 1 m
  // above the ground.
  struct Case {
    uint32_t mask;
    QueryTriggers triggers;
    const char* first;
    float distance;
  } cases[] = {
      {Layers::All, QueryTriggers::Ignore, "Wall", 4.5f},
      {Layers::All, QueryTriggers::Collide, "Zone", 2.5f},
      {Layers::All & ~1u, QueryTriggers::Collide, "Rock", 7.5f},  // Default layer masked out
      {Layers::Mask("Ground"), QueryTriggers::Ignore, "nothing", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    auto hit = Physics::Raycast(s.tw.world(), eye, ahead, 100, c.mask, c.triggers);
    EXPECT_EQ(s.Name(hit), c.first);
    if (hit) {
      EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
      // The eye is at z = 0 and looks along +z, so the hit's z equals its distance.
      EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
      EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    }
  }
  EXPECT_FALSE(Physics::Raycast(s.tw.world(), eye, ahead, 4.4f));  // short of the wall
  auto down = Physics::Raycast(s.tw.world(), eye, {0, -1, 0}, 10, Layers::Mask("Ground"));
  ASSERT_TRUE(down);
  EXPECT_NEAR(down->distance, 1, 1e-3f);
  EXPECT_NEAR(down->normal.y, 1, 1e-3f);
}

TEST(Raycast, AllHitsComeNearestFirst) {
  RayScene s;
  auto hits = Physics::RaycastAll(s.tw.world(), {0, 1, 0}, {0, 0, 1}, 100, Layers::All, QueryTriggers::Collide);
  std::vector<std::string> names;
  for (auto& hit : hits) names.push_back(hit.collider->Owner().Name());
  // Compared unsorted, because the order is what is being tested.
  EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Wall", "Rock"}));
}

TEST(Raycast, SkipsTheColliderItStartsIn) {
  RayScene s;
  // This ray starts at the wall's centre. The wall is not reported at distance 0, so the rock
  // behind it is the first hit.
  EXPECT_EQ(s.Name(Physics::Raycast(s.tw.world(), {0, 1, 5}, {0, 0, 1})), "Rock");
  EXPECT_EQ(s.Name(Physics::Raycast(s.tw.world(), {0, 1, 3}, {0, 0, 1}, 100, Layers::All, QueryTriggers::Collide)),
            "Wall");
  // A sphere cast starting in the wall skips it too.
  auto sphere = Physics::SphereCast(s.tw.world(), {0, 1, 5}, 0.25f, {0, 0, 1});
  EXPECT_EQ(s.Name(sphere), "Rock");
}

TEST(Raycast, CollidersFollowMovedAndScaledObjects) {
  RayScene s;
  // No frame runs between these changes and the ray, so the query itself has to pick up the new
  // transform.
  s.wall.GetTransform().SetPosition({0, 1, 6});
  s.wall.GetTransform().SetLocalScale({1, 1, 3});  // 3 m thick: front face at 4.5 m
  auto hit = Physics::Raycast(s.tw.world(), {0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  s.wall.center = {0, 0, 0.5f};  // takes effect when the shape is rebuilt
  s.wall.GetTransform().SetLocalScale({1, 1, 2});
  hit = Physics::Raycast(s.tw.world(), {0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  // The scale applies to the offset as well: the centre is at 6 + 0.5 * 2 = 7 and half the depth
  // is 1, so the front face is at 6.
  EXPECT_NEAR(hit->distance, 6 + 1 - 1, 1e-3f);
}

TEST(Raycast, CollidersFollowTheirParentAndLeaveCleanlyBeforeASync) {
  RayScene s;
  World& world = s.tw.world();
  // Two colliders on the child of a rig: moving the rig moves both.
  Object& rig = world.CreateObject("Rig");
  Object& post = world.CreateObject("Post");
  post.SetParent(&rig);
  post.AddComponent<BoxCollider>().size = {1, 1, 1};
  post.AddComponent<SphereCollider>().center = {0, 0, 2};
  s.tw.Frames(1);
  // Puts the box at z = 2, with its front at 1.5, and the sphere at z = 4, with its front at 3.5.
  // The second ray starts at z = 3, between the two, and so travels 0.5 m.
  rig.transform.SetPosition({0, 1, 2});
  auto hit = Physics::Raycast(world, {0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(s.Name(hit), "Post");
  EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
  hit = Physics::Raycast(world, {0, 1, 3}, {0, 0, 1});  // past the box, on to the sphere
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 0.5f, 1e-3f);
  // Moved, then switched off and gone before any query looked: nothing of it is left behind.
  rig.transform.SetPosition({0, 1, 1});
  rig.SetActive(false);
  world.Destroy(rig);
  s.wall.GetTransform().SetPosition({0, 1, 7});
  s.tw.Frames(1);
  // A box left behind at z = 1 would answer at 0.5 m, before the wall at 6.5 m.
  hit = Physics::Raycast(world, {0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(s.Name(hit), "Wall");
  EXPECT_NEAR(hit->distance, 6.5f, 1e-3f);
}

/// A unit cube as triangles, faces wound outwards.
std::shared_ptr<Mesh> Cube() {
  MeshData data;
  for (int i = 0; i < 8; ++i) {
    Vertex v;
    // The bits of i choose the corner, bit 0 for x, bit 1 for y and bit 2 for z: i = 5 is (0.5,
    // -0.5, 0.5).
    v.position = {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
    data.vertices.push_back(v);
  }
  // Two triangles for each face, in the order +y, -y, +x, -x, +z, -z. Seen from outside the
  // corners run counter-clockwise; swapping two of them would turn that triangle inwards.
  data.indices = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 1, 3, 7, 1, 7, 5,
                  0, 4, 6, 0, 6, 2, 4, 5, 7, 4, 7, 6, 0, 2, 3, 0, 3, 1};
  return std::make_shared<Mesh>(std::move(data), "cube");
}

TEST(Raycast, HitsMeshCollidersAsTrianglesOrHulls) {
  for (bool convex : {false, true}) {
    SCOPED_TRACE(convex);
    TestWorld tw;
    Object& rock = tw->CreateObject("Rock");
    rock.transform.SetPosition({0, 0, 10});
    // Doubled in size, the cube spans z from 9 to 11 and y from -1 to 1, which gives the distances
    // expected below.
    rock.transform.SetLocalScale({2, 2, 2});
    auto& mesh = rock.AddComponent<MeshCollider>();
    mesh.mesh = Cube();
    mesh.convex = convex;
    tw.Frames(1);
    auto front = Physics::Raycast(tw.world(), {0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(front);
    EXPECT_NEAR(front->distance, 9, 0.05f);  // the hull keeps a small margin
    EXPECT_NEAR(front->normal.z, -1, 1e-3f);
    // Like the first ray, this one strikes the diagonal shared by a face's two triangles, where a
    // gap between them would let it through.
    auto top = Physics::Raycast(tw.world(), {0.5f, 5, 10.5f}, {0, -1, 0});
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->point.y, 1, 0.05f);
  }
}

TEST(Raycast, SphereCastAndOverlapSphere) {
  RayScene s;
  auto hit = Physics::SphereCast(s.tw.world(), {0, 1, 0}, 0.5f, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &s.wall);
  // The distance is how far the sphere's centre travels, 4.5 - 0.5 = 4, while the point lies on
  // the wall's face.
  EXPECT_NEAR(hit->distance, 4, 1e-2f);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-2f);

  auto names = [&](uint32_t mask, QueryTriggers triggers) {
    std::vector<std::string> out;
    // The sphere reaches down to y = -0.2 and along z from 2.8 to 5.2, so it touches the ground,
    // the zone and the wall but not the rock.
    for (Collider* c : Physics::OverlapSphere(s.tw.world(), {0, 1, 4}, 1.2f, mask, triggers))
      out.push_back(c->Owner().Name());
    // Sorted so that the checks do not depend on the order in which the query finds colliders.
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(names(Layers::All, QueryTriggers::Ignore), (std::vector<std::string>{"Ground", "Wall"}));
  EXPECT_EQ(names(Layers::All, QueryTriggers::Collide), (std::vector<std::string>{"Ground", "Wall", "Zone"}));
  EXPECT_EQ(names(~Layers::Mask("Ground"), QueryTriggers::Ignore), (std::vector<std::string>{"Wall"}));
}

}  // namespace
}  // namespace ember::test
