/*
 * Runs particle systems, trails and lines in a test world and checks both what they simulate and
 * the meshes they build. Particle tests share a builder that sets quiet defaults, then count
 * particles as time advances. The mesh tests also switch drawing off to show that simulation goes
 * on while the mesh stays as it was, and that the next drawn frame catches up.
 */
#include "engine/animation/particle_system.h"
#include "engine/animation/line_renderer.h"
#include "engine/animation/trail_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_world.h"

namespace ember {
namespace {

/// A particle system on its own object, built so its fields are set before it wakes.
template <class F>
ParticleSystem& MakeSystem(test::TestWorld& t, F configure) {
  // Long lives and a rate of 0 come first, so a test counts just the particles it asked for and
  // none die early. The callback runs after these defaults and may override them, still before the
  // build ends.
  t->BeginBuild();
  auto& ps = t->CreateObject("Sparks").AddComponent<ParticleSystem>();
  ps.startLifetime = 10;
  ps.rateOverTime = 0;
  configure(ps);
  t->EndBuild();
  return ps;
}

TEST(ParticleSystem, EmitsAtItsRateOverASecond) {
  struct Case {
    float rate;
    float frame;
  };
  // Fractions of a particle must carry over between frames. A rate of 200 at 60 frames a second is
  // 3.33 a frame; dropping the fraction would give 180, and a rate of 10 at 0.02 s would never
  // emit.
  for (const Case& c : {Case{10, 0.02f}, Case{50, 0.02f}, Case{200, 1.0f / 60}, Case{30, 0.1f}}) {
    SCOPED_TRACE(c.rate);
    test::TestWorld t;
    ParticleSystem& ps = MakeSystem(t, [&](ParticleSystem& p) { p.rateOverTime = c.rate; });
    t.Advance(1, c.frame);
    EXPECT_EQ(ps.ParticleCount(), static_cast<size_t>(c.rate));
  }
}

TEST(ParticleSystem, ParticlesDieAfterTheirLifetime) {
  test::TestWorld t;
  ParticleSystem& ps = MakeSystem(t, [](ParticleSystem& p) {
    p.startLifetime = {0.2f, 0.5f};
    p.playOnAwake = false;
  });
  ps.Emit(40);
  // Lifetimes lie between 0.2 and 0.5 s, so the checks fall before the shortest at 0.18 s, among
  // them at 0.28 s and past the longest at 0.53 s.
  t.Advance(0.18f);
  EXPECT_EQ(ps.ParticleCount(), 40u);
  t.Advance(0.1f);
  EXPECT_GT(ps.ParticleCount(), 0u);
  EXPECT_LT(ps.ParticleCount(), 40u);
  t.Advance(0.25f);
  EXPECT_EQ(ps.ParticleCount(), 0u);
  EXPECT_FALSE(ps.IsAlive());
}

TEST(ParticleSystem, BurstsFireAtTheirTimeInEachCycleAndStopEnds) {
  test::TestWorld t;
  ParticleSystem& ps = MakeSystem(t, [](ParticleSystem& p) {
    p.duration = 1;
    p.bursts = {{0.5f, 7}, {0, 2, 2, 0.2f}};  // 7 at 0.5 s; 2 at 0 s and 2 more at 0.2 s
  });
  t.Frames(1);
  EXPECT_EQ(ps.ParticleCount(), 2u);
  // The clock is at 0.4 s here, past both small bursts: 2 + 2. At 0.6 s the 7 are added, making
  // 11, and at 1.6 s the second cycle has repeated all of them, making 22.
  t.Advance(0.38f);
  EXPECT_EQ(ps.ParticleCount(), 4u);
  t.Advance(0.2f);
  EXPECT_EQ(ps.ParticleCount(), 11u);
  t.Advance(1);
  EXPECT_EQ(ps.ParticleCount(), 22u);
  ps.Stop();
  t.Advance(1);
  EXPECT_EQ(ps.ParticleCount(), 22u);  // stopped emitting; the living stay
  EXPECT_FALSE(ps.IsEmitting());
  ps.Stop(true);
  EXPECT_EQ(ps.ParticleCount(), 0u);
  ps.Restart();
  t.Frames(1);
  EXPECT_EQ(ps.ParticleCount(), 2u);  // the burst at 0 s again

  // Not looping: one cycle, then it is no longer playing once its particles die.
  test::TestWorld u;
  ParticleSystem& once = MakeSystem(u, [](ParticleSystem& p) {
    p.looping = false;
    p.duration = 0.5f;
    p.startLifetime = 0.3f;
    p.rateOverTime = 20;
  });
  // Emission ends at 0.5 s and the last particle is gone by about 0.8 s, so 2 s leaves ample room.
  u.Advance(2);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_EQ(once.ParticleCount(), 0u);
}

TEST(ParticleSystem, FillsAWorldSpaceMeshOfQuadsFacingTheMainCamera) {
  test::TestWorld t;
  Object& eye = t->CreateObject("Eye");
  eye.tag = "MainCamera";
  eye.AddComponent<Camera>();
  eye.transform.SetEulerAngles({0, 90, 0});  // looking down +x
  ParticleSystem& ps = MakeSystem(t, [](ParticleSystem& p) {
    p.maxParticles = 100;
    p.shape = ParticleSystem::Shape::Sphere;
    p.colorOverLifetime = Gradient{{0, Rgb(0xff0000)}, {1, Rgb(0xff0000)}};
    // With no speed and no radius all particles start at one point and fall straight down, which
    // lets one height stand for each of them.
    p.gravityModifier = 1;
    p.startSpeed = 0;
    p.radius = 0;
  });
  // The cap of 100 holds for emission by hand too. Each particle becomes a quad of 4 vertices and
  // 6 indices, hence 400 and 600 below.
  ps.Emit(500);
  EXPECT_EQ(ps.ParticleCount(), 100u);
  t.Advance(1);
  auto* renderer = ps.GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_TRUE(renderer->worldSpace);
  EXPECT_EQ(renderer->material->blend, Material::Blend::Additive);
  const MeshData& data = renderer->mesh->Data();
  ASSERT_EQ(data.vertices.size(), 400u);
  EXPECT_EQ(data.indices.size(), 600u);
  for (size_t q = 0; q < 4; ++q) {
    const glm::vec3 a = data.vertices[q * 4].position;
    glm::vec3 centre = a;
    for (size_t k = 1; k < 4; ++k) {
      // The camera looks along x, so a quad that faces it has all four corners at the same x.
      EXPECT_NEAR(data.vertices[q * 4 + k].position.x, a.x, 1e-4f);
      centre += data.vertices[q * 4 + k].position;
    }
    EXPECT_NEAR(centre.y / 4, -5.0f, 0.1f);  // fell for a second under gravity
    EXPECT_EQ(data.vertices[q * 4].color, glm::u8vec4(255, 0, 0, 255));
  }
  // Frames that draw nothing leave the mesh; the next one drawn has every particle where it is then.
  const float drawnAt = data.vertices[0].position.y;
  t->drawFrames = false;
  t.Advance(0.5f);
  EXPECT_EQ(renderer->mesh->Data().vertices[0].position.y, drawnAt);
  t->drawFrames = true;
  t.Frames(1);
  ASSERT_EQ(renderer->mesh->Data().vertices.size(), 400u);
  // With g near 9.8, half of g times 1.5² is about 11, which leaves room for the corner's offset
  // from the particle's centre.
  EXPECT_LT(renderer->mesh->Data().vertices[0].position.y, -10.0f);  // 1.5 s of falling
}

TEST(TrailRenderer, FollowsItsObjectAndFadesOutBehindIt) {
  test::TestWorld t;
  t->BeginBuild();
  Object& bullet = t->CreateObject("Bullet");
  auto& trail = bullet.AddComponent<TrailRenderer>();
  // Frames last 0.02 s by default, so about 10 points are young enough to be kept. The bounds
  // allow one more or less for the edges.
  trail.time = 0.2f;
  t->EndBuild();
  for (int i = 0; i < 10; ++i) {
    bullet.transform.SetPosition({0, 0, static_cast<float>(i)});
    t.Frames(1);
  }
  const size_t moving = trail.PointCount();
  EXPECT_GE(moving, 9u);
  EXPECT_LE(moving, 11u);  // 0.2 s of points at one a frame
  EXPECT_FALSE(trail.GetMesh()->Data().vertices.empty());
  t.Advance(0.3f);
  // The object has stood still for longer than the trail's time. A single point spans no length,
  // so no vertices are left.
  EXPECT_LE(trail.PointCount(), 1u);
  EXPECT_TRUE(trail.GetMesh()->Data().vertices.empty());
  // Frames that draw nothing still lay the points; the next one drawn shows them.
  t->drawFrames = false;
  for (int i = 10; i < 15; ++i) {
    bullet.transform.SetPosition({0, 0, static_cast<float>(i)});
    t.Frames(1);
  }
  EXPECT_GE(trail.PointCount(), 4u);
  EXPECT_TRUE(trail.GetMesh()->Data().vertices.empty());
  t->drawFrames = true;
  t.Frames(1);
  EXPECT_FALSE(trail.GetMesh()->Data().vertices.empty());
}

TEST(LineRenderer, DrawsAStripWithItsWidths) {
  test::TestWorld t;
  t->BeginBuild();
  auto& line = t->CreateObject("FishingLine").AddComponent<LineRenderer>();
  line.positions = {{0, 0, 5}, {0, 2, 5}, {0, 4, 5}};
  line.startWidth = 0.2f;
  line.endWidth = 0.6f;
  t->EndBuild();
  t.Frames(1);
  // Each of the 3 points gives a left and a right vertex, and each of the 2 segments two
  // triangles: 6 vertices and 12 indices. Neighbouring pairs are a width apart, so at the start
  // each side lies 0.1 from the line.
  const MeshData& data = line.GetMesh()->Data();
  ASSERT_EQ(data.vertices.size(), 6u);
  EXPECT_EQ(data.indices.size(), 12u);
  EXPECT_NEAR(glm::length(data.vertices[0].position - data.vertices[1].position), 0.2f, 1e-5f);
  EXPECT_NEAR(glm::length(data.vertices[4].position - data.vertices[5].position), 0.6f, 1e-5f);
  EXPECT_NEAR(std::abs(data.vertices[0].position.x), 0.1f, 1e-5f);  // across the view, which looks down +z
  EXPECT_NEAR(data.vertices[0].position.y, 0, 1e-5f);
}

}  // namespace
}  // namespace ember
