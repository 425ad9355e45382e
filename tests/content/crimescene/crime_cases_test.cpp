#include <gtest/gtest.h>

#include "content/crimescene/crime_levels.h"
#include "content/modes.h"
#include "engine/animation/timeline.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/crime_scene_level.h"
#include "kits/firstperson/hand.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/firstperson/inventory.h"
#include "kits/firstperson/inventory_item.h"
#include "kits/firstperson/put_back_place.h"
#include "kits/vehicle/vehicle_controller.h"
#include "support/test_world.h"

namespace ember {
namespace {

Object* Named(Object& o, std::string_view name) {
  if (o.Name() == name) return &o;
  for (Object* child : o.Children())
    if (Object* found = Named(*child, name)) return found;
  return nullptr;
}

/// One case's "GamePlay", past its drive in; the player's inputs are made
/// through the same calls the buttons and zones make.
struct Case {
  test::TestWorld t;
  ::Level* level = nullptr;
  explicit Case(int index) {
    t->Get<Prefs>().SetInt("CurrentLevel", index);
    EXPECT_TRUE(content::InstallMode(t.world(), "crime-scene"));
    t->LoadSceneNow(t->scenes.IndexOf("GamePlay"));
    t.Frames(3, 0.05f);
    level = t->FindObjectOfType<::Level>();
    t.Advance(8, 0.05f);  // the drive in
  }
  GameManager& hub() { return *GameManager::Instance; }
  kits::InteractionManager& kit() { return *hub().interactionmanageer; }
  Object* Find(const char* name) {
    for (Object* root : t->Roots())
      if (Object* found = Named(*root, name)) return found;
    return nullptr;
  }
  bool Shown(const char* name) {
    Object* o = Find(name);
    return o && o->ActiveInHierarchy();
  }
  void Press(const char* name) {
    Object* o = Find(name);
    ASSERT_TRUE(o && o->ActiveInHierarchy()) << name << " is not shown at step " << level->ObjectiveCount;
    o->GetComponent<Button>()->onClick.Invoke();
    t.Frames(2, 0.05f);
  }
  /// The player comes into a zone.
  void Enter(const char* zone) {
    Object* z = Find(zone);
    ASSERT_TRUE(z && z->ActiveInHierarchy()) << zone << " is not there at step " << level->ObjectiveCount;
    Collider* body = hub().Player->GetComponentInChildren<Collider>();
    ASSERT_NE(body, nullptr);
    for (Component* c : z->GetComponents<Component>()) c->OnTriggerEnter(*body);
    t.Frames(2, 0.05f);
  }
  void ScanAll() {
    hub().EquipMagnifier();
    t.Advance(1.2f, 0.05f);
    for (const Ref<Object>& print : level->AllScanAbles) {
      ASSERT_TRUE(print->ActiveInHierarchy());
      hub().CurrentBloodStain = print;
      hub().ScanClick();
      t.Advance(8, 0.05f);
      EXPECT_TRUE(print->GetComponent<ScanAbles>()->Scaned);
    }
  }
  void BagAll() {
    for (const Ref<Object>& item : level->AllCollectables)
      ASSERT_TRUE(kit().inventory->Store(*item->GetComponent<kits::InventoryItem>())) << item->Name();
    t.Frames(2, 0.05f);
  }
  /// Each piece out of the bag and onto its place; `dropFirst` lets it fall
  /// on the way and picks it up again, as a clumsy player would.
  void LayOut(bool dropFirst) {
    kits::Hand& hand = *kit().hand;
    while (kit().inventory->Count() > 0) {
      ASSERT_TRUE(kit().inventory->TakeOut(0));
      t.Advance(0.5f, 0.05f);
      kits::InventoryItem* held = hand.Held();
      ASSERT_NE(held, nullptr);
      if (dropFirst) {
        ASSERT_TRUE(hand.Drop());
        t.Advance(1, 0.05f);
        ASSERT_TRUE(hand.PickUp(*held));
        t.Advance(0.5f, 0.05f);
      }
      ASSERT_TRUE(hand.PutBack(*held->putBackPlace));
      t.Advance(1, 0.05f);
      EXPECT_TRUE(held->Docked());
    }
  }
};

struct Order {
  int index;
  bool bagBeforePrints;
  bool dropWhileLayingOut;
};

// Every case from the arrival to the won panel, in the orders a player might
// take: the prints and the bag either way round, the evidence dropped on the
// way to the table. The prints are not there to scan before the look inside.
TEST(CrimeCases, EachCaseCanBeFinishedWhicheverWayRoundTheSearchGoes) {
  for (const Order order : {Order{0, false, false}, Order{1, true, false}, Order{2, true, true}}) {
    SCOPED_TRACE(testing::Message() << "case " << order.index + 1);
    Case c(order.index);
    ::Level& level = *c.level;
    const bool onFoot = order.index > 0;
    ASSERT_EQ(level.Levelno, order.index + 1);
    EXPECT_EQ(level.TotalPutBacks, static_cast<int>(level.AllCollectables.size()));
    c.Enter("OnTheWay");
    c.Enter("Arrival");
    ASSERT_EQ(level.ObjectiveCount, 2);
    for (const Ref<Object>& print : level.AllScanAbles) EXPECT_FALSE(print->ActiveInHierarchy());
    c.hub().ScanClick();  // nothing offered yet: nothing happens
    EXPECT_FALSE(c.hub().CurrentBloodStain);

    c.Enter("FrontDoor");
    c.t.Advance(8, 0.05f);
    ASSERT_EQ(level.ObjectiveCount, 4);
    // In through the door to search.
    c.hub().Player->transform.SetPosition(c.Find("FrontDoor")->transform.Position() + glm::vec3(0, 0.1f, 2.5f));
    c.t.Frames(3, 0.05f);
    EXPECT_TRUE(level.TaskList->ActiveSelf());
    if (order.bagBeforePrints) {
      c.BagAll();
      EXPECT_EQ(level.ObjectiveCount, 4);  // bagged early: it counts once the prints are done
      c.ScanAll();
      c.t.Frames(3, 0.05f);
    } else {
      c.ScanAll();
      EXPECT_EQ(level.ObjectiveCount, 5);
      c.t.Advance(1.5f, 0.05f);  // the magnifier goes away
      c.BagAll();
    }
    EXPECT_EQ(level.HandCounts, level.TotalHandCount);
    EXPECT_EQ(level.FootCounts, level.TotalFootCount);
    ASSERT_EQ(level.ObjectiveCount, 6);
    c.t.Advance(1.5f, 0.05f);
    EXPECT_EQ(c.hub().MarkerNumber, static_cast<int>(level.AllCollectables.size()));
    if (onFoot) {
      c.Enter("EvidenceTable");
      ASSERT_EQ(level.ObjectiveCount, 7);
    }
    c.LayOut(order.dropWhileLayingOut);
    const int film = onFoot ? 8 : 7;
    ASSERT_EQ(level.ObjectiveCount, film);
    c.t.Advance(8, 0.05f);
    ASSERT_EQ(level.ObjectiveCount, film + 1);
    c.Press("CallBtn");
    EXPECT_EQ(level.ObjectiveCount, film + 2);
    c.t.Advance(level.LastScene->Duration() + 2, 0.05f);
    EXPECT_TRUE(c.hub().LevelCompletePnl->ActiveSelf());
    EXPECT_EQ(c.t->Get<Prefs>().GetInt("Coins"), crimescene::Level(order.index).reward);
  }
}

// Out of the car half way: the player stands beside it with the HUD back,
// can get in again, and on foot or by car the street's zones still take the case on.
TEST(CrimeCases, LeavingTheCarOnTheWayLeavesTheCaseOpen) {
  Case c(0);
  ::Level& level = *c.level;
  c.Enter("GetInCar");
  c.Press("DriveBtn");
  ASSERT_TRUE(c.hub().RCCUi->ActiveSelf());
  c.Press("GetOutBtn");
  EXPECT_FALSE(c.hub().RCCUi->ActiveSelf());
  EXPECT_TRUE(c.hub().Player->ActiveSelf());
  EXPECT_TRUE(c.hub().PlayerUiCanvas->ActiveSelf());
  EXPECT_LT(glm::distance(c.hub().Player->transform.Position(), level.CurrentCar->Owner().transform.Position()), 3);
  EXPECT_TRUE(c.Shown("GetInCar"));
  c.Enter("OnTheWay");
  EXPECT_EQ(level.ObjectiveCount, 1);
  c.Enter("GetInCar");
  c.Press("DriveBtn");  // back in, and on by car
  level.CurrentCar->Owner().transform.SetPosition(c.Find("Arrival")->transform.Position() + glm::vec3(0, 0.3f, 0));
  c.t.Frames(3, 0.05f);  // the car is found in the zone by where it is
  EXPECT_EQ(level.ObjectiveCount, 2);
  EXPECT_FALSE(c.hub().RCCUi->ActiveSelf());
  EXPECT_TRUE(c.hub().PlayerUiCanvas->ActiveSelf());
  EXPECT_TRUE(c.hub().Player->ActiveSelf());
  EXPECT_FALSE(c.Shown("GetInCar"));
  EXPECT_FALSE(c.Shown("DriveBtn"));
}

}  // namespace
}  // namespace ember
