#include <gtest/gtest.h>

#include <algorithm>

#include "content/garage/garage_levels.h"
#include "content/modes.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/object_trigger.h"
#include "game/gameplay/typing_effect.h"
#include "game/levelmodes/game_level.h"
#include "kits/firstperson/interaction_manager.h"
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
    EXPECT_FALSE(j.hub().IButton->ActiveSelf()) << "the I button shows through the kept panel, line " << line;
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

/// A gun's jet touching one patch of dirt: enter, then a stay, as a held spray gives.
void Spray(GameLevel& level, const Ref<Object>& gun, size_t patch) {
  Collider& jet = *gun->FindChild("Jet")->GetComponent<Collider>();
  for (Component* c : level.AllFoams[patch]->GetComponents<Component>()) {
    c->OnTriggerEnter(jet);
    c->OnTriggerStay(jet);
  }
}

// Job 4 as a player might try it: the water and the photos are not there
// before their turn, water on dirt never foamed does not count, the photo
// view can be left and come back to, and the job still ends in the win.
TEST(GarageJobs, TheWashTakesItsStepsWhateverIsTriedEarly) {
  GarageJob j(3);
  GameLevel& level = j.level();
  ASSERT_EQ(level.LevelNo, 4);
  ASSERT_EQ(level.AllFoams.size(), 5u);
  for (const char* early : {"TakeFoamGun", "TakeWaterGun", "PhotoSpotOne", "PhotoSpotTwo", "CameraBtn", "CarZone"})
    EXPECT_FALSE(j.Shown(early)) << early;
  j.Enter("PathZone");
  j.Enter("CarZone");
  EXPECT_EQ(level.ObjectiveCount, 2);
  EXPECT_FALSE(j.Shown("TakeFoamGun"));  // not from over here: at the cart

  // Water first: its gun is not offered, and its jet does nothing to dirt.
  j.Enter("TakeFoamGunZone");
  j.Enter("TakeWaterGunZone");
  j.t.Frames(2, 0.05f);
  EXPECT_TRUE(j.Shown("TakeFoamGun"));
  EXPECT_FALSE(j.Shown("TakeWaterGun"));
  Spray(level, level.WaterGun, 0);
  EXPECT_EQ(level.CurrentFoam, 0);
  EXPECT_TRUE(level.AllFoams[0]->GetComponent<Collider>()->Enabled());

  j.Press("TakeFoamGun");
  ASSERT_TRUE(j.Shown("FoamBtn"));
  j.Press("FoamBtn");
  EXPECT_TRUE(level.FoamGun->FindChild("Jet")->ActiveInHierarchy());
  // The bar shows the share of patches foamed (the held jet may catch one on its own).
  auto foamed = [&] {
    float n = 0;
    for (const Ref<Object>& patch : level.AllFoams) n += patch->GetComponent<Foam>()->foamModel->ActiveSelf() ? 1 : 0;
    return n;
  };
  for (size_t patch = 0; patch + 1 < level.AllFoams.size(); ++patch) {
    Spray(level, level.FoamGun, patch);
    Spray(level, level.FoamGun, patch);  // counted once
    if (level.ObjectiveCount == 2) {
      EXPECT_FLOAT_EQ(level.paintFiller->fillAmount, foamed() / 5);
    }
  }
  Spray(level, level.FoamGun, 4);
  EXPECT_EQ(foamed(), 5);
  EXPECT_EQ(level.ObjectiveCount, 3);
  EXPECT_EQ(level.paintFiller->fillAmount, 0);
  j.t.Frames(2, 0.05f);
  EXPECT_FALSE(level.FoamGun->ActiveSelf());
  EXPECT_FALSE(j.Shown("FoamBtn"));

  // The water phase: foam again counts for nothing, water on every patch ends it.
  ASSERT_TRUE(j.Shown("TakeWaterGun"));
  j.Press("TakeWaterGun");
  j.Press("Waterbtn");
  for (size_t patch = 0; patch < 5; ++patch) {
    Spray(level, level.WaterGun, patch);
    Spray(level, level.WaterGun, patch);
    EXPECT_FALSE(level.AllFoams[patch]->GetComponent<Foam>()->foamModel->ActiveSelf());
  }
  EXPECT_EQ(level.ObjectiveCount, 4);
  j.t.Frames(2, 0.05f);
  EXPECT_FALSE(j.Shown("Waterbtn"));
  EXPECT_FALSE(j.Shown("PhotoSpotTwo"));  // the photos come one corner at a time

  // The first photo spot, left once without a photo, then the photo.
  auto* kit = j.t->FindObjectOfType<kits::InteractionManager>();
  j.Enter("PhotoSpotOne");
  EXPECT_TRUE(j.Shown("CameraBtn"));
  EXPECT_TRUE(kit->InCutscene());
  j.Press("ExitBtn");
  EXPECT_FALSE(j.Shown("CameraBtn"));
  EXPECT_FALSE(kit->InCutscene());
  EXPECT_TRUE(j.hub().PlayerUiCanvas->ActiveSelf());
  EXPECT_EQ(level.ObjectiveCount, 4);
  j.Enter("PhotoSpotOne");
  j.Press("CameraBtn");
  EXPECT_TRUE(level.PicOne->ActiveSelf());
  EXPECT_FALSE(j.Shown("ExitBtn"));  // no leaving mid-upload
  j.t.Advance(3.2f, 0.05f);
  EXPECT_EQ(level.ObjectiveCount, 5);
  EXPECT_FALSE(level.PicOne->ActiveSelf());
  EXPECT_FALSE(kit->InCutscene());
  EXPECT_FALSE(j.Shown("PhotoSpotOne"));

  j.Enter("PhotoSpotTwo");
  j.Press("CameraBtn");
  EXPECT_TRUE(level.PicTwo->ActiveSelf());
  j.t.Advance(5, 0.05f);
  EXPECT_EQ(level.ObjectiveCount, 6);
  EXPECT_TRUE(j.hub().LevelCompletePnl->ActiveSelf());
  EXPECT_EQ(j.t->Get<Prefs>().GetInt("Coins"), garage::Level(3).reward);
}

// Job 5: the talk button is there only while the player stands by a buyer who
// has not spoken yet; turning him down sends him off and brings another,
// whose offer sells the car.
TEST(GarageJobs, ARefusedBuyerIsFollowedByAnotherWhoBuys) {
  GarageJob j(4);
  GameLevel& level = j.level();
  ASSERT_EQ(level.LevelNo, 5);
  j.t.Advance(3, 0.05f);
  EXPECT_FALSE(level.spawner->CurrentAi);  // no one comes before the player is at the car
  j.Enter("PathZone");
  j.Enter("CarZone");
  EXPECT_EQ(level.ObjectiveCount, 2);
  Ref<Object> first = level.spawner->CurrentAi;
  ASSERT_TRUE(first);
  j.t.Advance(12, 0.05f);
  ASSERT_TRUE(j.Shown("TalkBtn"));

  // Walking off takes the button away; coming back brings it again.
  Object& player = *j.t->Find("Player");
  const glm::vec3 by = player.transform.Position();
  player.transform.SetPosition(by + glm::vec3(-8, 0, 0));
  j.t.Frames(2, 0.05f);
  EXPECT_FALSE(j.Shown("TalkBtn"));
  player.transform.SetPosition(by);
  j.t.Frames(2, 0.05f);
  ASSERT_TRUE(j.Shown("TalkBtn"));

  j.Press("TalkBtn");
  EXPECT_TRUE(level.OrderPanal->ActiveSelf());
  EXPECT_FALSE(j.Shown("TalkBtn"));
  auto offered = [&] { return std::stoi(level.OrderPrice->text); };
  EXPECT_NE(std::find(level.Prices.begin(), level.Prices.end(), offered()), level.Prices.end());
  j.Press("Turn him down Button");
  EXPECT_FALSE(level.OrderPanal->ActiveSelf());
  j.t.Advance(2.5f, 0.05f);
  EXPECT_EQ(j.hub().Typer->Currenttext, "Wait for New Coustomer To Come By");
  EXPECT_FALSE(j.Shown("TalkBtn"));  // he has had his say

  j.t.Advance(16, 0.05f);
  EXPECT_FALSE(first);  // walked off and gone
  ASSERT_TRUE(level.spawner->CurrentAi);
  ASSERT_TRUE(j.Shown("TalkBtn"));
  j.Press("TalkBtn");
  EXPECT_NE(std::find(level.Prices.begin(), level.Prices.end(), offered()), level.Prices.end());
  j.Press("Sell at this price Button");
  j.t.Advance(3, 0.05f);
  EXPECT_TRUE(j.hub().LevelCompletePnl->ActiveSelf());
  EXPECT_EQ(j.t->Get<Prefs>().GetInt("Coins"), garage::Level(4).reward);
}

}  // namespace
}  // namespace ember
