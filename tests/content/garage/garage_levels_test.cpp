#include <gtest/gtest.h>

#include "content/garage/garage_levels.h"
#include "content/modes.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/object_trigger.h"
#include "game/gameplay/typing_effect.h"
#include "game/levelmodes/game_level.h"
#include "kits/vehicle/vehicle_controller.h"
#include "support/test_world.h"

namespace ember {
namespace {

/// The first object of that name anywhere in the scene, shown or not.
Object* Named(Object& o, std::string_view name) {
  if (o.Name() == name) return &o;
  for (Object* child : o.Children())
    if (Object* found = Named(*child, name)) return found;
  return nullptr;
}
Object* Named(World& world, std::string_view name) {
  for (Object* root : world.Roots())
    if (Object* found = Named(*root, name)) return found;
  return nullptr;
}

struct GarageJob {
  test::TestWorld t;
  explicit GarageJob(int stored) {
    t->Get<Prefs>().SetInt("CurrentLevel", stored);
    EXPECT_TRUE(content::InstallMode(t.world(), "garage"));
    t->LoadSceneNow(t->scenes.IndexOf("GamePlay"));
    t.Frames(3, 0.05f);
  }
  GameManager& hub() { return *GameManager::Instance; }
  GameLevel& level() { return *hub().CurreentLevel; }
  bool Shown(const char* name) {
    Object* o = Named(t.world(), name);
    return o && o->ActiveInHierarchy();
  }
  void Press(const char* name) {
    Object* o = Named(t.world(), name);
    ASSERT_NE(o, nullptr) << name;
    o->GetComponent<Button>()->onClick.Invoke();
    t.Frames(2, 0.05f);
  }
  /// The player walks into a zone.
  void Enter(const char* zone) {
    Object* z = Named(t.world(), zone);
    ASSERT_NE(z, nullptr) << zone;
    ASSERT_TRUE(z->ActiveInHierarchy()) << zone << " is not there at step " << level().ObjectiveCount;
    Collider* body = t->Find("Player")->GetComponentInChildren<Collider>();
    ASSERT_NE(body, nullptr);
    for (Component* c : z->GetComponents<Component>()) c->OnTriggerEnter(*body);
    t.Frames(2, 0.05f);
  }
};

// Level 1 from the start to the load-out: each zone and button is there only
// at its own step, so no early press can skip one, and the talk zone goes
// after the first talk.
TEST(GarageJobs, TheDealTakesItsStepsInOrderAndTheLoadOutWins) {
  GarageJob j(0);
  GameLevel& level = j.level();
  EXPECT_EQ(level.LevelNo, 1);
  EXPECT_TRUE(j.Shown("StartTalking"));
  for (const char* later :
       {"OpenCarDoor", "TowZone", "DeskZone", "GetInCar", "WorkshopGate", "ParkingBay", "LoadOutZone", "BuyBtn"})
    EXPECT_FALSE(j.Shown(later)) << later;

  j.Enter("StartTalking");
  EXPECT_TRUE(j.Shown("StartTalkingBbtn"));
  j.hub().StartTalking();
  j.t.Frames(2, 0.05f);
  EXPECT_EQ(level.ObjectiveCount, 1);
  EXPECT_FALSE(j.Shown("StartTalking"));
  EXPECT_FALSE(j.Shown("StartTalkingBbtn"));
  // The dealer's lines, one a press of the next button once each is typed.
  for (size_t line = 1; line < level.TalkingStrings.size(); ++line) {
    j.t.Advance(5, 0.05f);
    ASSERT_TRUE(j.Shown("NextTalkBtn")) << "line " << line;
    j.Press("NextTalkBtn");
    EXPECT_EQ(j.hub().Typer->Currenttext, level.TalkingStrings[line]);
  }
  EXPECT_FALSE(j.hub().Typer->IsTalking);

  j.Enter("OpenCarDoor");
  j.hub().OpenCarDoor();
  j.t.Frames(2, 0.05f);
  EXPECT_EQ(level.ObjectiveCount, 2);

  j.Enter("TowZone");
  EXPECT_TRUE(level.CarToeAnimation->ActiveSelf());
  EXPECT_FALSE(j.Shown("TowTruck"));  // the parked truck is the one that drives off
  j.t.Frames(2, 0.05f);
  EXPECT_FALSE(j.Shown("TowZone"));  // used up: standing in it does not tow again
  j.t.Advance(13.5f, 0.05f);
  EXPECT_EQ(level.ObjectiveCount, 3);
  Object& car = level.CurrentCar->Owner();
  EXPECT_TRUE(car.ActiveSelf());
  EXPECT_LT(glm::distance(car.transform.Position(), level.CarPos[0]->transform.Position()), 0.5f);

  j.Enter("DeskZone");
  EXPECT_EQ(level.ObjectiveCount, 4);
  EXPECT_TRUE(j.Shown("BuyBtn"));
  j.Press("BuyBtn");
  EXPECT_EQ(level.ObjectiveCount, 5);
  EXPECT_FALSE(j.Shown("BuyBtn"));
  j.Enter("GetInCar");
  ASSERT_TRUE(j.Shown("DriveBtn"));
  j.Press("DriveBtn");
  EXPECT_EQ(level.ObjectiveCount, 6);
  EXPECT_TRUE(j.hub().RCCUi->ActiveSelf());
  EXPECT_FALSE(j.Shown("GetInCar"));

  // The car drives through the workshop's gate and into the bay, then rolls inside.
  Collider* carBody = car.GetComponent<Collider>();
  ASSERT_NE(carBody, nullptr);
  for (const char* zone : {"WorkshopGate", "ParkingBay"}) {
    j.t.Frames(2, 0.05f);
    ASSERT_TRUE(j.Shown(zone)) << zone;
    for (Component* c : Named(j.t.world(), zone)->GetComponents<Component>()) c->OnTriggerEnter(*carBody);
    for (Component* c : Named(j.t.world(), zone)->GetComponents<Component>())
      c->OnTriggerEnter(*carBody);  // counted once
  }
  EXPECT_EQ(level.ObjectiveCount, 8);
  j.t.Frames(2, 0.05f);
  ASSERT_TRUE(j.Shown("LoadOutZone"));
  for (Component* c : Named(j.t.world(), "LoadOutZone")->GetComponents<Component>()) c->OnTriggerEnter(*carBody);
  EXPECT_TRUE(level.CarLoadOutAnim->ActiveSelf());
  j.t.Frames(2, 0.05f);
  EXPECT_FALSE(j.Shown("LoadOutZone"));
  j.t.Advance(7.5f, 0.05f);
  EXPECT_TRUE(j.hub().LevelCompletePnl->ActiveSelf());
  EXPECT_EQ(j.t->Get<Prefs>().GetInt("UnlockLevel"), 1);
  EXPECT_EQ(j.t->Get<Prefs>().GetInt("Coins"), garage::Level(0).reward);
}

}  // namespace
}  // namespace ember
