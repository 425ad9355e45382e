/*
 * Sprays a six-patch body from chosen positions and checks which patches become active, which is
 * how coverage shows. Panels builds the body, the PaintCoverage component and the nozzle; paint is
 * laid only in frames that run between StartSpray and StopSpray. One test checks the geometry of a
 * single frame of spray, the other how coverage adds up and when the event fires.
 */
#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include "game/levelmodes/paint_coverage.h"
#include "support/test_world.h"

namespace ember {
namespace {

// A box-like body 1.8 m deep: three patches on its front (facing -z), three on
// its back (facing +z), and the spray along the nozzle's forward axis.
struct Panels {
  test::TestWorld t;
  PaintCoverage* paint = nullptr;
  Object* nozzle = nullptr;
  Panels() {
    Object& body = t->CreateObject("Body");
    paint = &body.AddComponent<PaintCoverage>();
    paint->radius = 0.3f;
    paint->reach = 2.2f;
    // The front row is pushed first, so spots 0 to 2 are the front and 3 to 5 the back, each from
    // left to right in x. Patches stand 0.5 apart against a radius of 0.3, so a hit centred on one
    // leaves its neighbours bare.
    for (float z : {0.0f, 1.8f})
      for (float x : {-0.5f, 0.0f, 0.5f}) {
        Object& spot = t->CreateObject("Patch", &body);
        // A patch faces along its local up axis, so up is turned to -z for the front row and to +z
        // for the back.
        spot.transform.SetPositionAndRotation({x, 1, z},
                                              glm::rotation(glm::vec3(0, 1, 0), glm::vec3(0, 0, z > 0 ? 1.0f : -1.0f)));
        paint->spots.push_back(spot);
      }
    nozzle = &t->CreateObject("Nozzle");
    paint->nozzle = *nozzle;
    t.Frames(1);
  }
  /// Which patches a moment of spray from `from` along `aim` covers, front row then back row.
  std::string After(glm::vec3 from, glm::vec3 aim) {
    // glm::rotation expects unit vectors, hence the normalised aim.
    nozzle->transform.SetPositionAndRotation(from, glm::rotation(glm::vec3(0, 0, 1), glm::normalize(aim)));
    paint->StartSpray();
    t.Frames(1);
    paint->StopSpray();
    std::string seen;
    for (const Ref<Object>& s : paint->spots) seen += s->ActiveSelf() ? '#' : '.';
    return seen;
  }
};

TEST(PaintCoverage, TheSprayLandsOnTheFirstSurfaceFacingItWithinReach) {
  struct Case {
    const char* what;
    glm::vec3 from, aim;
    const char* covered;
  };
  const Case cases[] = {
      {"straight at the front's middle", {0, 1, -1}, {0, 0, 1}, ".#...."},
      {"at an angle onto the front's left", {-1.2f, 1.2f, -0.8f}, {0.7f, -0.2f, 0.8f}, "#....."},
      {"from behind: the back only", {0.5f, 1, 2.8f}, {0, 0, -1}, ".....#"},
      {"from inside: both panels face away", {0, 1, 0.9f}, {0, 0, 1}, "......"},
      {"out of reach", {0, 1, -2.5f}, {0, 0, 1}, "......"},
      {"along the surface, never onto it", {-1, 1, -0.05f}, {1, 0, 0}, "......"},
  };
  for (const Case& c : cases) {
    Panels p;
    EXPECT_EQ(p.After(c.from, c.aim), c.covered) << c.what;
  }
}

TEST(PaintCoverage, HeldSprayFillsTheBarOnceAndStopsWhenLetGo) {
  Panels p;
  int done = 0;
  // Counts how often full coverage is announced.
  p.paint->onCovered.AddListener([&] { ++done; });
  p.nozzle->transform.SetPositionAndRotation({-0.5f, 1, -1}, glm::quat(1, 0, 0, 0));
  p.t.Frames(3);
  EXPECT_EQ(p.paint->Coverage(), 0);  // not held
  p.paint->StartSpray();
  for (float x : {-0.5f, 0.0f, 0.5f}) {
    p.nozzle->transform.SetPosition({x, 1, -1});
    p.t.Frames(1);
  }
  p.paint->StopSpray();
  // Three of six patches are covered, 3 / 6 = 0.5.
  EXPECT_FLOAT_EQ(p.paint->Coverage(), 0.5f);
  p.nozzle->transform.SetPositionAndRotation({0, 1, 2.8f}, glm::rotation(glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)));
  p.t.Frames(3);
  EXPECT_FLOAT_EQ(p.paint->Coverage(), 0.5f);  // let go: the back stays bare
  p.paint->StartSpray();
  // The last position is repeated to spray one more frame on a full body, which must not raise the
  // event again.
  for (float x : {-0.5f, 0.0f, 0.5f, 0.5f}) {
    p.nozzle->transform.SetPosition({x, 1, 2.8f});
    p.t.Frames(1);
  }
  EXPECT_EQ(p.paint->Coverage(), 1);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace ember
