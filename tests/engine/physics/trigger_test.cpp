/*
 * Checks when trigger callbacks arrive, on which side, and how a pair ends. Logs on the objects
 * write down each call, and the tests move one side, run some frames and compare the log, so a
 * surplus call fails as surely as a missing one. Leaving the zone gives an exit, while switching
 * off or destroying a side ends the pair without one. The later tests remove objects or throw
 * inside a callback, and walk a character through a zone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/physics/character_mover.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "support/physics_scene.h"
#include "support/test_world.h"

namespace ember::test {
namespace {

using Calls = std::vector<std::string>;

/// A trigger zone and a solid visitor, both listening; the visitor starts outside.
struct TriggerScene {
  // Comes first because the initialisers below, AddVisitor among them, already create objects in
  // it.
  TestWorld tw;
  BoxCollider& zone = AddBox(tw.world(), "Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
  SphereCollider& visitor = AddVisitor();
  ContactLog& zoneLog = zone.Owner().AddComponent<ContactLog>();
  ContactLog& visitorLog = visitor.Owner().AddComponent<ContactLog>();

  SphereCollider& AddVisitor() {
    Object& o = tw->CreateObject("Visitor");
    o.transform.SetPosition({5, 0, 0});
    return o.AddComponent<SphereCollider>();
  }
  void MoveVisitor(const glm::vec3& p) {
    visitor.GetTransform().SetPosition(p);
    // Gives the simulation a few steps to notice the move before a test reads the logs.
    tw.Frames(3);
  }
  // The logs are never cleared, so each expected list holds everything since the start.
  void ExpectBoth(const Calls& zoneCalls, const Calls& visitorCalls) {
    EXPECT_EQ(zoneLog.calls, zoneCalls);
    EXPECT_EQ(visitorLog.calls, visitorCalls);
  }
};

TEST(Triggers, EnterStayExitReachBothSides) {
  TriggerScene s;
  s.tw.Frames(2);
  s.ExpectBoth({}, {});
  s.MoveVisitor({1.3f, 0, 0});  // the sphere reaches 0.2 m into the box
  s.ExpectBoth({"Enter Visitor"}, {"Enter Zone"});
  // Moving in has already counted some stays, so only the increase over the next five frames is
  // compared.
  const int stays = s.zoneLog.stays;
  s.tw.Frames(5);  // one fixed step a frame
  EXPECT_EQ(s.zoneLog.stays, stays + 5);
  EXPECT_EQ(s.visitorLog.stays, s.zoneLog.stays);
  // The sphere now starts at 1.1, a tenth of a metre clear of the zone's face at 1.
  s.MoveVisitor({1.6f, 0, 0});
  s.ExpectBoth({"Enter Visitor", "Exit Visitor"}, {"Enter Zone", "Exit Zone"});
}

TEST(Triggers, TestTrueShapesNotBoxes) {
  TestWorld tw;
  Object& ball = tw->CreateObject("Ball");
  auto& sphere = ball.AddComponent<SphereCollider>();
  sphere.radius = 1;
  sphere.isTrigger = true;
  auto& log = ball.AddComponent<ContactLog>();
  // Inside the sphere's bounding box, but outside the sphere.
  BoxCollider& corner = AddBox(tw.world(), "Corner", {0.85f, 0.85f, 0.85f}, {0.2f, 0.2f, 0.2f});
  // The corner's nearest point is (0.75, 0.75, 0.75), about 1.30 m from the centre, although the
  // sphere's bounding box reaches 1 m along every axis.
  tw.Frames(3);
  EXPECT_TRUE(log.calls.empty());
  // Now the nearest point is (0.4, 0.4, 0.4), about 0.69 m away and inside the sphere.
  corner.GetTransform().SetPosition({0.5f, 0.5f, 0.5f});
  tw.Frames(3);
  EXPECT_EQ(log.calls, Calls{"Enter Corner"});
}

// Who ends the stillness: the trigger or the solid box by its transform, or the box by the
// simulation alone.
enum class Mover { Zone, Corner, FallingCorner };

/// A still pair is not tested again every step; whichever side then moves,
/// by its transform or by falling, it is. The corner stays inside the ball's
/// bounding box throughout, so only the true shapes tell the difference.
TEST(Triggers, AStillPairIsTestedAgainOnceEitherSideMoves) {
  for (Mover mover : {Mover::Zone, Mover::Corner, Mover::FallingCorner}) {
    SCOPED_TRACE(static_cast<int>(mover));
    TestWorld tw;
    Object& ball = tw->CreateObject("Ball");
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.radius = 1;
    sphere.isTrigger = true;
    auto& log = ball.AddComponent<ContactLog>();
    const bool falls = mover == Mover::FallingCorner;
    // Falling, it passes the ball's side from above: in its box at 1.1 m, in the sphere below 0.8 m.
    BoxCollider& corner =
        AddBox(tw.world(), "Corner", falls ? glm::vec3(0.6f, 1.05f, 0.6f) : glm::vec3(0.85f), glm::vec3(0.2f));
    // Without gravity the body hangs still during the first frames. Switching gravity on later
    // moves it without anyone writing to its transform.
    if (falls) corner.Owner().AddComponent<Rigidbody>().useGravity = false;
    // Lets the pair be tested and found apart, so that what follows depends on its being tested
    // again.
    tw.Frames(5);
    EXPECT_TRUE(log.calls.empty());
    switch (mover) {
      case Mover::Zone:
        // Towards the corner by 0.3 on each axis: its nearest point is then about 0.78 m from the
        // ball's centre, within the radius of 1. Moving back parts them.
        ball.transform.SetPosition({0.3f, 0.3f, 0.3f});
        tw.Frames(3);
        ball.transform.SetPosition({0, 0, 0});
        break;
      case Mover::Corner:
        corner.GetTransform().SetPosition({0.5f, 0.5f, 0.5f});
        tw.Frames(3);
        corner.GetTransform().SetPosition({0.85f, 0.85f, 0.85f});
        break;
      case Mover::FallingCorner: {
        corner.Owner().GetComponent<Rigidbody>()->useGravity = true;
        // Ends as soon as both calls are in, so the height checked afterwards is that of the exit;
        // the limit of 60 frames stops a run in which they never come.
        for (int i = 0; i < 60 && log.calls.size() < 2; ++i) {
          tw.Frames(1);
          if (log.calls.size() == 1) {
            // The bounding boxes already meet at 1.1 m, so an enter caused by them alone would
            // come too high and fail here.
            EXPECT_LT(corner.GetTransform().Position().y, 0.85f);
          }
        }
        // Out of the sphere below -0.8 m, but still in its box down to -1.1 m.
        EXPECT_GT(corner.GetTransform().Position().y, -1.05f);
        break;
      }
    }
    // The other two cases have only just been moved back and still need frames for the exit; the
    // falling one has run its own.
    if (!falls) tw.Frames(3);
    EXPECT_EQ(log.calls, (Calls{"Enter Corner", "Exit Corner"}));
  }
}

// The ways a side can drop out while the two still overlap.
enum class Leave { Deactivate, DisableCollider, Destroy, DeactivateZone };

TEST(Triggers, SwitchingASideOffForgetsThePairSilently) {
  for (Leave leave : {Leave::Deactivate, Leave::DisableCollider, Leave::Destroy, Leave::DeactivateZone}) {
    SCOPED_TRACE(static_cast<int>(leave));
    TriggerScene s;
    s.MoveVisitor({1, 0, 0});
    s.ExpectBoth({"Enter Visitor"}, {"Enter Zone"});
    switch (leave) {
      case Leave::Deactivate:
        s.visitor.Owner().SetActive(false);
        break;
      case Leave::DisableCollider:
        s.visitor.SetEnabled(false);
        break;
      case Leave::Destroy:
        s.tw->Destroy(s.visitor.Owner());
        break;
      case Leave::DeactivateZone:
        s.zone.Owner().SetActive(false);
        break;
    }
    s.tw.Frames(3);
    // The visitor's log went with its object and must not be read any more, so only the zone's
    // side is checked, and there is nothing to switch back on.
    if (leave == Leave::Destroy) {
      EXPECT_EQ(s.zoneLog.calls, Calls{"Enter Visitor"});
      continue;
    }
    // Unchanged after three frames, so neither side was sent an exit.
    s.ExpectBoth({"Enter Visitor"}, {"Enter Zone"});
    // Back while still overlapping: a fresh enter on both sides.
    if (leave == Leave::DisableCollider)
      s.visitor.SetEnabled(true);
    else
      (leave == Leave::DeactivateZone ? s.zone.Owner() : s.visitor.Owner()).SetActive(true);
    s.tw.Frames(3);
    s.ExpectBoth({"Enter Visitor", "Enter Visitor"}, {"Enter Zone", "Enter Zone"});
  }
}

TEST(Triggers, ShrinkingToNothingExits) {
  TriggerScene s;
  s.MoveVisitor({0, 0, 0});
  // The zone stays switched on and merely has no size left, so this counts as parting and does
  // send exits, unlike deactivating it.
  s.zone.GetTransform().SetLocalScale({0, 0, 0});
  s.tw.Frames(3);
  s.ExpectBoth({"Enter Visitor", "Exit Visitor"}, {"Enter Zone", "Exit Zone"});
  s.zone.GetTransform().SetLocalScale({1, 1, 1});
  s.tw.Frames(3);
  EXPECT_EQ(s.zoneLog.calls.back(), "Enter Visitor");
}

/// Takes what enters out of the world from inside the callback.
class Consumer : public Component {
 public:
  // Chooses between switching the visitor off and destroying it. Either happens while the trigger
  // callbacks are still being delivered.
  bool deactivate = false;
  void OnTriggerEnter(Collider& other) override {
    if (deactivate)
      other.Owner().SetActive(false);
    else
      GetWorld().Destroy(other.Owner());
  }
};

TEST(Triggers, CallbacksMayRemoveTheOtherSide) {
  for (bool deactivate : {false, true}) {
    TriggerScene s;
    s.zone.Owner().AddComponent<Consumer>().deactivate = deactivate;
    s.MoveVisitor({0, 0, 0});
    EXPECT_EQ(s.zoneLog.calls, Calls{"Enter Visitor"});
    s.tw.Frames(3);
    // Holds in both rounds, so Find passes over an inactive object as well as a destroyed one.
    EXPECT_EQ(s.tw->Find("Visitor"), nullptr);
    EXPECT_EQ(s.zoneLog.calls, Calls{"Enter Visitor"});
  }
}

class Thrower : public Component {
 public:
  // The message has to turn up in the error log after the name of the object that threw.
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("bad zone rule"); }
};

TEST(Triggers, AThrowIsLoggedWithThePathAndTheOtherSideStillHears) {
  TriggerScene s;
  s.zone.Owner().AddComponent<Thrower>();
  // Announced before the move that sets it off.
  s.tw.ExpectError("Zone: bad zone rule");
  s.MoveVisitor({0, 0, 0});
  s.ExpectBoth({"Enter Visitor"}, {"Enter Zone"});
  // The pair goes on overlapping for the remaining frames, but the throw is logged once because
  // enter is called once.
  EXPECT_EQ(s.tw.Errors().size(), 1u);
}

TEST(Triggers, SeeAWalkingCharacterAndStaticColliders) {
  TestWorld tw;
  // The zone's bottom lies at y = 0, exactly on the ground's top, and touching there is enough for
  // the Enter Ground expected below.
  BoxCollider& zone = AddBox(tw.world(), "Safe", {0, 1, 5}, {2, 2, 2}, 0, true);
  auto& zoneLog = zone.Owner().AddComponent<ContactLog>();
  AddBox(tw.world(), "Rock", {0.8f, 0.3f, 5.8f}, {0.5f, 0.5f, 0.5f});  // static, inside the zone
  AddBox(tw.world(), "Ground", {0, -0.5f, 0}, {20, 1, 20}, Layers::Ground);
  Object& player = tw->CreateObject("Player");
  player.layer = Layers::Player;
  auto& mover = player.AddComponent<CharacterMover>();
  auto& playerLog = player.AddComponent<ContactLog>();
  tw.Frames(2);
  for (int i = 0; i < 60; ++i) {
    // Sixty moves of 0.1 m lead from z = 0 to about 6, the far face of the zone, so the player is
    // still partly inside and no exit is expected. The small downward part keeps it on the ground.
    mover.Move({0, -0.05f, 0.1f});
    tw.Frames(1);
  }
  EXPECT_GT(player.transform.Position().z, 5.5f);
  // The order in which the ground and the rock are reported is not part of the test.
  std::sort(zoneLog.calls.begin(), zoneLog.calls.end());
  EXPECT_EQ(zoneLog.calls, (Calls{"Enter Ground", "Enter Player", "Enter Rock"}));
  // The whole log is compared, so walking on the ground must not add an entry of its own.
  EXPECT_EQ(playerLog.calls, Calls{"Enter Safe"});
}

}  // namespace
}  // namespace ember::test
