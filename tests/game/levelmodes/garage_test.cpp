#include <glm/gtc/quaternion.hpp>

#include <set>

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gameplay/object_trigger.h"
#include "game/gameplay/player_data.h"
#include "game/gameplay/typing_effect.h"
#include "game/levelmodes/game_level.h"
#include "game/levelmodes/paint_coverage.h"
#include "support/hub_scene.h"

namespace ember {
namespace {

/// A garage level in the hub scene: six arrows, three objectives, the paint
/// bar in its panel, three hold points on the rig and the end panels. `extra`
/// adds the level's own pieces before the first frame.
struct GarageScene {
  test::TestWorld t;
  std::unique_ptr<test::HubScene> scene;
  GameLevel* level = nullptr;
  Object* rig = nullptr;
  explicit GarageScene(int levelNo, std::function<void(GameLevel&)> extra = {}) {
    scene = std::make_unique<test::HubScene>(
        t, test::HubScene::Options{.prefs = [](Prefs& p) { p.SetInt("FirstPlay", 1); },
                                   .setup =
                                       [&](GameManager& hub) {
                                         hub.Levels.push_back(t->CreateObject("Level"));
                                         hub.LevelCompletePnl = t->CreateObject("LevelCompletePnl");
                                         hub.LevelCompletePnl->SetActive(false);
                                         hub.PlayerUiCanvas = t->CreateObject("PlayerUiCanvas");
                                         auto& data = *t->FindObjectOfType<playerData>();  // the scene's rig
                                         rig = &data.Owner();
                                         for (auto [ref, name] : {std::pair{&data.PickPoint, "PickPoint"},
                                                                  {&data.GrinderPos, "GrinderPos"},
                                                                  {&data.PaintPos, "PaintPos"}}) {
                                           Object& point = t->CreateObject(name, rig);
                                           point.transform.SetPosition({0, 1, 0.5f});
                                           *ref = point;
                                         }
                                         Object& owner = t->CreateObject("GameLevel");
                                         level = &owner.AddComponent<GameLevel>();
                                         level->LevelNo = levelNo;
                                         for (int i = 0; i < 6; ++i) {
                                           level->Arrows.push_back(t->CreateObject("Arrow"));
                                           level->Arrows.back()->SetActive(false);
                                         }
                                         level->Objectives = {"first", "second", "third"};
                                         Object& bar = t->CreateObject("PaintBar");
                                         level->paintFiller = t->CreateObject("Fill", &bar).AddComponent<Image>();
                                         level->paintFiller->fillAmount = 0;
                                         hub.CurreentLevel = *level;
                                         if (extra) extra(*level);
                                       }});
    t.Frames(2);
  }
  GameManager& hub() { return scene->hub(); }
  std::string Objective() { return hub().Typer->Currenttext; }
  bool Won() { return hub().LevelCompletePnl->ActiveSelf(); }
  Object& Tool(const std::string& name) {
    Object& tool = t->CreateObject(name);
    tool.AddComponent<BoxCollider>().SetEnabled(false);
    return tool;
  }
  /// A spray touching a patch, tagged "Foam" or "Water".
  Collider& Spray(const char* tag) {
    Object& spray = t->CreateObject(tag);
    spray.tag = tag;
    return spray.AddComponent<BoxCollider>();
  }
};

TEST(GarageLevels, TheStartShowsTheFirstObjectiveAndFirstArrow) {
  for (int levelNo : {1, 4}) {
    SCOPED_TRACE(levelNo);
    GarageScene s(levelNo);
    EXPECT_EQ(s.Objective(), "first");
    EXPECT_TRUE(s.level->Arrows[0]->ActiveSelf());
    EXPECT_EQ(s.level->ObjectiveCount, 0);
  }
}

/// Five patches: the bar climbs in fifths while foaming, the last foam gives
/// step 3 and hands over to the water gun; every patch washed gives step 4.
/// Water sprayed before the foam and foam sprayed during the wash count for
/// nothing, so neither order can leave the wash short of its last patch.
TEST(GarageLevels, TheWashCountsEachPatchOnceInEachPhaseWhateverIsSprayedFirst) {
  std::vector<Foam*> patches;
  GarageScene s(4, [&](GameLevel& level) {
    for (int i = 0; i < 5; ++i) {
      Object& patch = level.GetWorld().CreateObject("Patch");
      patch.AddComponent<BoxCollider>().isTrigger = true;
      Foam& foam = patch.AddComponent<Foam>();
      foam.foamModel = level.GetWorld().CreateObject("FoamModel", &patch);
      foam.HighlightedFoam = level.GetWorld().CreateObject("Dirt", &patch);
      level.AllFoams.push_back(patch);
      patches.push_back(&foam);
    }
    level.FoamGun = level.GetWorld().CreateObject("FoamGun");
    level.FoamGun->AddComponent<BoxCollider>().SetEnabled(false);
    level.WaterGun = level.GetWorld().CreateObject("waterGun");
    level.WaterGun->AddComponent<BoxCollider>().SetEnabled(false);
  });
  GameLevel& level = *s.level;
  EXPECT_EQ(level.TotalFoam, 5);
  EXPECT_FALSE(patches[0]->foamModel->ActiveSelf());
  EXPECT_TRUE(patches[0]->HighlightedFoam->ActiveSelf());
  level.ObjectiveCheck();
  level.ObjectiveCheck();
  EXPECT_TRUE(level.FoamGun->GetComponent<BoxCollider>()->Enabled());

  Collider& foam = s.Spray("Foam");
  Collider& water = s.Spray("Water");
  patches[0]->OnTriggerEnter(water);  // too early: the patch keeps its dirt and its collider
  EXPECT_EQ(level.CurrentFoam, 0);
  EXPECT_TRUE(patches[0]->GetComponent<BoxCollider>()->Enabled());

  for (int i = 0; i < 4; ++i) {
    patches[static_cast<size_t>(i)]->OnTriggerEnter(foam);
    patches[static_cast<size_t>(i)]->OnTriggerStay(foam);  // staying in the spray counts once
    EXPECT_FLOAT_EQ(level.paintFiller->fillAmount, 0.2f * static_cast<float>(i + 1));
  }
  EXPECT_TRUE(patches[0]->foamModel->ActiveSelf());
  EXPECT_FALSE(patches[0]->HighlightedFoam->ActiveSelf());
  patches[4]->OnTriggerEnter(foam);
  EXPECT_EQ(level.ObjectiveCount, 3);
  EXPECT_EQ(level.paintFiller->fillAmount, 0);
  EXPECT_FALSE(level.paintFiller->Owner().Parent()->ActiveSelf());
  EXPECT_FALSE(level.FoamGun->ActiveSelf());
  EXPECT_TRUE(level.WaterGun->GetComponent<BoxCollider>()->Enabled());
  EXPECT_EQ(s.Objective(), "second");

  patches[1]->OnTriggerEnter(foam);  // the wash has begun: foam again counts nothing
  EXPECT_EQ(level.CurrentFoam, 0);
  for (Foam* patch : patches) {
    patch->OnTriggerEnter(water);
    patch->OnTriggerStay(water);
    EXPECT_FALSE(patch->foamModel->ActiveSelf());
    EXPECT_FALSE(patch->GetComponent<BoxCollider>()->Enabled());
  }
  EXPECT_EQ(level.ObjectiveCount, 4);
  EXPECT_EQ(s.Objective(), "third");
}

TEST(GarageLevels, TwoPhotosShowOneAfterTheOtherAndTheSecondWinsTheWashLevel) {
  GarageScene s(4, [](GameLevel& level) {
    World& w = level.GetWorld();
    level.CameraBtn = w.CreateObject("CameraBtn");
    level.PicOne = w.CreateObject("PicOne");
    level.PicTwo = w.CreateObject("PicTwo");
    level.PicOne->SetActive(false);
    level.PicTwo->SetActive(false);
  });
  GameLevel& level = *s.level;
  level.ObjectiveCount = 4;  // washed
  Object& look = s.t->CreateObject("LookPos");
  level.CameraPhoto(look);
  EXPECT_TRUE(level.CameraBtn->ActiveSelf());
  EXPECT_FALSE(s.hub().PlayerUiCanvas->ActiveSelf());
  level.CaptureButton();
  EXPECT_FALSE(level.CameraBtn->ActiveSelf());
  EXPECT_TRUE(level.PicOne->ActiveSelf());
  s.t.Advance(3.1f);
  EXPECT_EQ(level.ObjectiveCount, 5);
  EXPECT_FALSE(level.PicOne->ActiveSelf());
  EXPECT_TRUE(s.hub().PlayerUiCanvas->ActiveSelf());
  level.CameraPhoto(look);
  level.CaptureButton();
  EXPECT_TRUE(level.PicTwo->ActiveSelf());
  s.t.Advance(3.1f);
  EXPECT_EQ(level.ObjectiveCount, 6);
  EXPECT_FALSE(s.Won());
  s.t.Advance(1.6f);
  EXPECT_TRUE(s.Won());
}

/// Level 3: the paint, whenever it is full, gives step 1 once; the parts
/// counted back to the total then win; a put-back past the total does not
/// advance again.
TEST(GarageLevels, PaintThenThePartsWinLevelThreeAndExtraPutBacksAdvanceNothing) {
  GarageScene s(3, [](GameLevel& level) {
    level.totalPutBback = 2;
    level.PaintMachine = level.GetWorld().CreateObject("PaintMachine");
    Object& part = level.GetWorld().CreateObject("Bumper");
    part.AddComponent<BoxCollider>().SetEnabled(false);
    level.Pickups.push_back(part);
  });
  GameLevel& level = *s.level;
  level.paintFiller->fillAmount = 1;
  s.t.Frames(3);
  EXPECT_EQ(level.ObjectiveCount, 1);
  EXPECT_FALSE(level.PaintMachine->ActiveSelf());
  EXPECT_TRUE(level.Pickups[0]->GetComponent<BoxCollider>()->Enabled());
  EXPECT_TRUE(level.Arrows[2]->ActiveSelf());
  level.PutBacksCheck();
  EXPECT_EQ(level.ObjectiveCount, 1);
  level.PutBacksCheck();
  EXPECT_EQ(level.ObjectiveCount, 2);
  level.PutBacksCheck();
  EXPECT_EQ(level.ObjectiveCount, 2);
  s.t.Advance(1.6f);
  EXPECT_TRUE(s.Won());
}

/// The painting of level 2: patches appear where the held nozzle passes while
/// the spray is held, the bar follows the share covered, and a full bar wins.
TEST(GarageLevels, ThePaintCoverageFillsTheBarWhereTheNozzlePassesAndAFullBarWinsLevelTwo) {
  PaintCoverage* paint = nullptr;
  Object* nozzle = nullptr;
  int covered = 0;
  GarageScene s(2, [&](GameLevel& level) {
    World& w = level.GetWorld();
    Object& car = w.CreateObject("Car");
    paint = &car.AddComponent<PaintCoverage>();
    for (int i = 0; i < 4; ++i) {
      Object& spot = w.CreateObject("Paint", &car);
      spot.transform.SetPosition({static_cast<float>(i), 1, 0});
      paint->spots.push_back(spot);
    }
    nozzle = &w.CreateObject("Nozzle");
    nozzle->transform.SetPosition({0, 1, 3});
    paint->nozzle = *nozzle;
    paint->filler = level.paintFiller;
    paint->onCovered.AddListener([&] { ++covered; });
  });
  EXPECT_FALSE(paint->spots[0]->ActiveSelf());
  nozzle->transform.SetPosition({0, 1, 0.2f});
  s.t.Frames(2);
  EXPECT_EQ(s.level->paintFiller->fillAmount, 0);  // not spraying
  paint->StartSpray();
  s.t.Frames(2);
  EXPECT_TRUE(paint->spots[0]->ActiveSelf());
  EXPECT_FALSE(paint->spots[1]->ActiveSelf());
  EXPECT_FLOAT_EQ(s.level->paintFiller->fillAmount, 0.25f);
  for (float x : {1.0f, 2.0f, 3.0f}) {
    nozzle->transform.SetPosition({x, 1.2f, 0});
    s.t.Frames(1);
  }
  EXPECT_FLOAT_EQ(s.level->paintFiller->fillAmount, 1);
  s.t.Frames(2);
  EXPECT_EQ(covered, 1);
  EXPECT_TRUE(s.level->IsWin);
  EXPECT_FALSE(s.hub().PlayerUiCanvas->ActiveSelf());
  s.t.Advance(2.1f);
  EXPECT_TRUE(s.Won());
}

/// Picked-up tools go to their hold by name, arrive square to it (not with
/// the all-zero rotation, whichever way the player faces) and put down at the chosen place, which is then used.
TEST(GarageLevels, HeldObjectsGoToTheHoldTheirNameChoosesAndPutDownAtThePlace) {
  struct Case {
    const char* name;
    const char* hold;
  };
  const Case cases[] = {
      {"GrinderPaint", "GrinderPos"}, {"PaintMachine", "PaintPos"}, {"waterGun", "PaintPos"},
      {"FoamGun", "PaintPos"},        {"WaterGun", "PickPoint"},    {"Bumper", "PickPoint"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GarageScene s(2);
    Object& tool = s.Tool(c.name);
    tool.GetComponent<BoxCollider>()->SetEnabled(true);
    tool.transform.SetPositionAndRotation({3, 0, 0}, glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
    s.rig->transform.SetRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
    s.level->PickUpObject(tool);
    EXPECT_FALSE(tool.GetComponent<BoxCollider>()->Enabled());
    s.t.Advance(0.3f);
    ASSERT_NE(tool.Parent(), nullptr);
    EXPECT_EQ(tool.Parent()->Name(), c.hold);
    const glm::quat hold = tool.Parent()->transform.Rotation();
    EXPECT_NEAR(std::abs(glm::dot(tool.transform.Rotation(), hold)), 1, 1e-4f);  // square to the hand

    Object& place = s.t->CreateObject("Place");
    place.transform.SetPositionAndRotation({5, 0, 1}, glm::angleAxis(2.0f, glm::vec3(0, 1, 0)));
    s.level->PutPosSet(place);
    s.level->PutObject(tool);
    EXPECT_EQ(tool.Parent(), nullptr);
    s.t.Advance(0.4f);
    EXPECT_NEAR(glm::distance(tool.transform.Position(), glm::vec3(5, 0, 1)), 0, 1e-3f);
    EXPECT_NEAR(std::abs(glm::dot(tool.transform.Rotation(), place.transform.Rotation())), 1, 1e-4f);
    EXPECT_FALSE(place.ActiveSelf());
  }
}

/// Level 5: the customer comes at step 2; a rejected offer leaves the panel
/// closed with the waiting text; the next customer (brought by the scene's
/// binding) is asked again with a fresh draw; accepting wins.
TEST(GarageLevels, ARejectedOfferWaitsForTheNextCustomerAndAnAcceptedOneWins) {
  GarageScene s(5, [](GameLevel& level) {
    World& w = level.GetWorld();
    w.templates.Add("Customer", [](Object& man) { man.AddComponent<BoxCollider>(); });
    Object& spawnerObject = w.CreateObject("Spawner");
    spawnerObject.SetActive(false);
    level.spawner = spawnerObject.AddComponent<AiSpawner>();
    level.spawner->Ais = {"Customer"};
    level.OrderPanal = w.CreateObject("OrderPanal");
    level.OrderPanal->SetActive(false);
    level.TalkBtn = w.CreateObject("TalkBtn");
    level.OrderPrice = w.CreateObject("OrderPrice").AddComponent<Text>();
    level.Prices = {1200, 1500, 1800, 2100};
  });
  GameLevel& level = *s.level;
  level.ObjectiveCheck();
  level.ObjectiveCheck();
  ASSERT_TRUE(level.spawner->CurrentAi);
  Object& first = *level.spawner->CurrentAi;
  EXPECT_EQ(s.Objective(), "second");

  level.OpenOrder();
  EXPECT_FALSE(first.GetComponent<BoxCollider>()->Enabled());
  EXPECT_FALSE(level.TalkBtn->ActiveSelf());
  EXPECT_TRUE(level.OrderPanal->ActiveSelf());
  const std::string offered = level.OrderPrice->text;
  EXPECT_TRUE(offered == "1200" || offered == "1500" || offered == "1800" || offered == "2100") << offered;
  level.RejectOrder();
  EXPECT_FALSE(level.OrderPanal->ActiveSelf());
  s.t.Advance(2.1f);
  EXPECT_EQ(s.Objective(), "Wait for New Coustomer To Come By");
  EXPECT_FALSE(s.Won());

  level.spawner->SpawnAi();
  ASSERT_NE(level.spawner->CurrentAi.Get(), &first);
  std::set<std::string> draws;
  for (int i = 0; i < 20; ++i) {
    level.OpenOrder();
    draws.insert(level.OrderPrice->text);
  }
  EXPECT_GT(draws.size(), 1u);  // each opening draws afresh
  EXPECT_FALSE(level.spawner->CurrentAi->GetComponent<BoxCollider>()->Enabled());
  level.AcceptOrder();
  EXPECT_FALSE(level.OrderPanal->ActiveSelf());
  s.t.Advance(2.1f);
  EXPECT_TRUE(s.Won());
}

/// Level 1: the dealer's talk moves the first steps; the tow hides the parked
/// car for its 13 s and then brings the player to the workshop; the load-out
/// wins.
TEST(GarageLevels, TheDealersTalkTheTowAndTheLoadOutCarryLevelOne) {
  GarageScene s(1, [](GameLevel& level) {
    World& w = level.GetWorld();
    level.TalkingStrings = {"Hello", "Fine car", "Yours"};
    level.DummyCar = w.CreateObject("DummyCar");
    level.CarToeAnimation = w.CreateObject("Tow");
    level.CarToeAnimation->SetActive(false);
    level.CarLoadOutAnim = w.CreateObject("LoadOut");
    level.CarLoadOutAnim->SetActive(false);
    level.PlayerPos = {w.CreateObject("Start"), w.CreateObject("Workshop")};
    level.PlayerPos[1]->transform.SetPosition({20, 0, 4});
  });
  GameManager& hub = s.hub();
  GameLevel& level = *s.level;
  hub.Player = *s.rig;
  hub.StartTalking();
  EXPECT_EQ(level.ObjectiveCount, 1);
  EXPECT_TRUE(hub.Typer->IsTalking);
  EXPECT_EQ(s.Objective(), "Hello");
  hub.Nexttalk();
  hub.Nexttalk();
  EXPECT_EQ(s.Objective(), "Yours");
  EXPECT_FALSE(hub.Typer->IsTalking);
  hub.Nexttalk();  // past the last line: nothing more
  EXPECT_EQ(s.Objective(), "Yours");
  level.ObjectiveCheck();
  EXPECT_TRUE(level.Arrows[1]->ActiveSelf());

  level.CarToe();
  EXPECT_TRUE(level.CarToeAnimation->ActiveSelf());
  EXPECT_FALSE(level.DummyCar->ActiveSelf());
  s.t.Advance(12.8f);
  EXPECT_EQ(level.ObjectiveCount, 2);
  s.t.Advance(0.3f);
  EXPECT_EQ(level.ObjectiveCount, 3);
  EXPECT_FALSE(level.CarToeAnimation->ActiveSelf());
  EXPECT_TRUE(level.Arrows[2]->ActiveSelf());
  EXPECT_NEAR(glm::distance(s.rig->transform.Position(), glm::vec3(20, 0, 4)), 0, 1e-4f);

  level.LoadOut();
  EXPECT_TRUE(level.CarLoadOutAnim->ActiveSelf());
  s.t.Advance(6.7f);
  EXPECT_FALSE(s.Won());
  s.t.Advance(0.3f);
  EXPECT_TRUE(s.Won());
}

/// The level's zones: the tow and load-out zones start their routine once and
/// hide themselves; the photo zone turns the view and offers the camera.
TEST(GarageLevels, TheTowLoadOutAndPhotoZonesReachTheLevel) {
  GarageScene s(1, [](GameLevel& level) {
    World& w = level.GetWorld();
    level.CarToeAnimation = w.CreateObject("Tow");
    level.CarLoadOutAnim = w.CreateObject("LoadOut");
    level.CameraBtn = w.CreateObject("CameraBtn");
    for (Ref<Object>* off : {&level.CarToeAnimation, &level.CarLoadOutAnim, &level.CameraBtn}) (*off)->SetActive(false);
  });
  Object& driver = s.t->CreateObject("Driver");
  driver.tag = "Player";
  Collider& body = driver.AddComponent<BoxCollider>();
  auto zone = [&](const char* name, bool ObjectTrigger::*role) -> ObjectTrigger& {
    auto& trigger = s.t->CreateObject(name).AddComponent<ObjectTrigger>();
    trigger.*role = true;
    return trigger;
  };
  ObjectTrigger& tow = zone("TowZone", &ObjectTrigger::ToeAnimation);
  ObjectTrigger& loadOut = zone("LoadOutZone", &ObjectTrigger::LoadOut);
  ObjectTrigger& photo = zone("PhotoZone", &ObjectTrigger::IsPic);
  photo.LookPos = s.t->CreateObject("LookPos");

  tow.OnTriggerEnter(body);
  EXPECT_TRUE(s.level->CarToeAnimation->ActiveSelf());
  EXPECT_FALSE(tow.Owner().ActiveSelf());
  photo.OnTriggerEnter(body);
  EXPECT_TRUE(s.level->CameraBtn->ActiveSelf());
  loadOut.OnTriggerEnter(body);
  EXPECT_TRUE(s.level->CarLoadOutAnim->ActiveSelf());
  EXPECT_FALSE(loadOut.Owner().ActiveSelf());
  s.t.Advance(7);
  EXPECT_TRUE(s.Won());
}

}  // namespace
}  // namespace ember
