/*
 * Drives the three missing children of the built camp scene through their runs and checks that
 * nothing stands in their way. The sets come from the hub's ChildSavingSets; each SetCheck leads
 * to the running child with its path and to the sitting one with its timeline. The first two tests
 * feed points along those routes to a sphere overlap filtered by Solid, one reading the spline
 * directly and the other sampling the moving child. The last plays a rescue through, from
 * interaction to the child's idle actions.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "content/forest/plan.h"
#include "engine/animation/timeline.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/gameplay/game_manager.h"
#include "game/world/ai.h"
#include "game/world/child_behaviour.h"
#include "game/world/set_check.h"
#include "kits/firstperson/interactable.h"
#include "kits/path/path_follower.h"
#include "support/gameplay_scene.h"

namespace ember::forest {
namespace {

/// What stands in a running child's way: not the player, an animal or the child itself.
bool Solid(const Collider& c, const SetCheck& set) {
  // The whole subtree of the set is left out, not just the one child, so the set's other pieces
  // never count as obstacles. Terrain is not excluded, so callers must keep their probe off the
  // ground.
  const Object& o = c.Owner();
  return !o.CompareTag("Player") && !o.GetComponentInParent<Ai>() && !o.IsChildOf(set.Owner()) && &o != &set.Owner();
}

/// The forest once the children go missing, their introductions already seen.
class ChildSetsInTheForest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::BuildGamePlay(t, [](Prefs& prefs) {
      prefs.SetInt("AllowSaving", 1);
      for (const char* key : {"scene1", "scene2", "scene3"}) prefs.SetInt(key, 1);
    });
  }
  GameManager& hub() { return *GameManager::Instance; }
  SetCheck& set(int k) { return *hub().ChildSavingSets[k]->GetComponent<SetCheck>(); }
  test::TestWorld t;
};

TEST_F(ChildSetsInTheForest, EachWayHomeRunsClearOfTheFenceTheTreesAndTheBenches) {
  const ForestPlan& plan = DefaultPlan();
  for (int k = 0; k < 3; ++k) {
    hub().ChildSavingSets[k]->SetActive(true);
    t.Frames(1);
    const kits::Spline& way = set(k).SavingChild->GetComponent<kits::PathFollower>()->path;
    // The spline's own height is ignored and the point put 0.5 m above the terrain. With the 0.3 m
    // probe, the sphere's lowest point stays about 0.2 m clear, so level ground is not taken for
    // an obstacle.
    auto knee = [&](float along) {
      const glm::vec3 p = way.PointAt(along);
      return glm::vec3(p.x, plan.GroundHeight(p.x, p.z) + 0.5f, p.z);
    };
    // A body's width at knee height, every quarter metre: nothing solid but the child itself.
    for (float along = 0; along <= way.Length(); along += 0.25f) {
      const glm::vec3 at = knee(along);
      const Collider* hit = nullptr;
      for (Collider* c : Physics::OverlapSphere(t.world(), at, 0.3f))
        if (!hit && Solid(*c, set(k))) hit = c;
      EXPECT_FALSE(hit) << fmt::format("child {}: {:.1f} m along, at ({:.1f}, {:.1f}), runs into {}", k + 1, along,
                                       at.x, at.z, hit ? hit->Owner().Name() : "");
      if (hit) break;
    }
    const glm::vec3 end = way.PointAt(way.Length());
    EXPECT_LT(glm::length(glm::vec2(end.x, end.z)), 3.5f) << "child " << k + 1 << " ends its run by the fire";
  }
}

TEST_F(ChildSetsInTheForest, RunningAboutTheCampKeepsClearOfTheBenchesAndTheStump) {
  for (int k = 0; k < 3; ++k) {
    t->Get<Prefs>().SetInt("Set" + std::to_string(k + 1), 1);
    // Switching off first makes the switch on a real change even for a set that is already out,
    // after the pref was written.
    hub().ChildSavingSets[k]->SetActive(false);
    hub().ChildSavingSets[k]->SetActive(true);
    Object& kid = *set(k).SittingKid;
    ASSERT_TRUE(kid.ActiveInHierarchy());
    Timeline& run = *kid.GetComponent<ChildBehaviour>()->RunAroundScene;
    // Starting the timeline by hand avoids waiting for the child to choose this action itself.
    run.Owner().SetActive(true);
    for (float time = 0; time < run.Duration(); time += 0.1f) {
      t.Advance(0.1f, 0.05f);
      const glm::vec3 at = kid.transform.Position() + glm::vec3(0, 0.5f, 0);
      const Collider* hit = nullptr;
      for (Collider* c : Physics::OverlapSphere(t.world(), at, 0.3f))
        if (!hit && Solid(*c, set(k))) hit = c;
      EXPECT_FALSE(hit) << fmt::format("child {} at {:.1f} s, at ({:.1f}, {:.1f}), runs into {}", k + 1, time, at.x,
                                       at.z, hit ? hit->Owner().Name() : "");
      if (hit) break;
    }
    run.Owner().SetActive(false);
  }
}

TEST_F(ChildSetsInTheForest, FoundTheChildRunsHomeWavesAndSitsDownInItsPlace) {
  SetCheck& first = set(0);
  ASSERT_TRUE(first.Owner().ActiveInHierarchy()) << "the first set is out";
  Object& child = *first.SavingChild;
  auto& home = *child.GetComponent<kits::PathFollower>();
  child.GetComponent<kits::Interactable>()->onInteract.Invoke(child);
  EXPECT_FALSE(child.GetComponent<Collider>()->Enabled());
  // Path length over speed is the running time; the extra half second covers the last frames, yet
  // must end before the wave does.
  t.Advance(home.path.Length() / home.speed + 0.5f, 0.05f);
  ASSERT_TRUE(home.Arrived());
  EXPECT_TRUE(child.ActiveSelf()) << "waves a while where it stopped";
  EXPECT_FALSE(first.SittingKid->ActiveSelf());

  t.Advance(3.2f, 0.05f);
  EXPECT_FALSE(child.ActiveSelf());
  Object& sitting = *first.SittingKid;
  ASSERT_TRUE(sitting.ActiveInHierarchy());
  auto& idle = *sitting.GetComponent<ChildBehaviour>();
  EXPECT_LT(glm::distance(sitting.transform.Position(), idle.SitPos->transform.Position()), 0.01f);
  // The hidden runner keeps its last position, so this bounds the jump seen when the sitting child
  // replaces it.
  EXPECT_LT(glm::distance(child.transform.Position(), sitting.transform.Position()), 0.3f)
      << "sits down where it ran to";
  bool played = false;
  // Waits at most 100 steps of 0.1 s, which is 10 s, and stops at the first action seen.
  for (int step = 0; step < 100 && !played; ++step) {
    t.Advance(0.1f, 0.05f);
    played = idle.isPerformingAction;
  }
  EXPECT_TRUE(played) << "gets up to dance or run about";
}

}  // namespace
}  // namespace ember::forest
