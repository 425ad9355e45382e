/*
 * Drives the crime-scene levels and the investigation tools through a complete small scene built
 * in code. The CrimeScene struct makes the HUD, a rig with the tools and one Level; tests then
 * either push the level forward by calling its step methods or use the tools through the hub. The
 * two sides meet in the stains: a finished scan raises the stain's event, the level counts it, and
 * enough counts advance the objective. ObjectiveCount is the shared state that most level checks
 * turn on, and simulated time stands in for waiting.
 */
#include <gtest/gtest.h>

#include "engine/animation/timeline.h"
#include "engine/animation/tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/gameplay/player_data.h"
#include "game/levelmodes/crime_scene_level.h"
#include "kits/firstperson/inventory_item.h"
#include "support/hub_scene.h"

namespace ember {
namespace {

/// A hub with the crime-scene HUD, the tools on a bare rig, and one level
/// controller with six way points, three places, two items and two stains.
struct CrimeScene {
  // Declared before the scene, which is built on it: members are destroyed in reverse order, so
  // the scene goes first.
  test::TestWorld t;
  std::unique_ptr<test::HubScene> scene;
  // The raw pointers here refer to components that live in the world, so they are good for as long
  // as t is.
  Level* level = nullptr;
  std::vector<ScanAbles*> stains;
  std::vector<kits::InventoryItem*> items;
  playerData* tools = nullptr;  // a bare rig with the investigation tools

  // Builds the hub first, then the level between BeginBuild and EndBuild. tune runs last before
  // EndBuild, when the level is fully filled in but not yet running, so a test can change what it
  // starts with.
  explicit CrimeScene(int levelno, std::function<void(Level&)> tune = {}) {
    scene = std::make_unique<test::HubScene>(
        t, test::HubScene::Options{.prefs = [](Prefs& p) { p.SetInt("FirstPlay", 1); },
                                   .setup =
                                       [this](GameManager& hub) {
                                         for (Ref<Object>* o : {&hub.LevelCompletePnl, &hub.Carai, &hub.CallButton,
                                                                &hub.AdLoading, &hub.ScanBtn, &hub.Player})
                                           *o = t->CreateObject("HudPiece");
                                         // All but the player start hidden, so finding one of them
                                         // on later means the code under test showed it.
                                         for (Ref<Object>* o : {&hub.LevelCompletePnl, &hub.Carai, &hub.CallButton,
                                                                &hub.AdLoading, &hub.ScanBtn})
                                           (*o)->SetActive(false);
                                         Object& rig = t->CreateObject("Rig");
                                         auto& data = rig.AddComponent<playerData>();
                                         data.MagnifierPos = t->CreateObject("MagnifierPos", &rig);
                                         data.MagnifierPos->transform.SetLocalPosition({0.3f, 1.2f, 0.5f});
                                         // The magnifier hangs under its holder, and a scan has to
                                         // bring it back there; the scan test checks the parent.
                                         data.Magnifier = t->CreateObject("Magnifier", &*data.MagnifierPos);
                                         data.Magnifier->transform.SetLocalScale(glm::vec3(0));
                                         data.Magnifier->SetActive(false);
                                         for (Ref<Object>* o : {&data.NightGoggle, &data.NightVisionEffect, &data.Light,
                                                                &data.MagnifineGlassEffect}) {
                                           *o = t->CreateObject("Tool", &rig);
                                           (*o)->SetActive(false);
                                         }
                                         // Kept for later, because the hub is pointed at this rig
                                         // after the level has started.
                                         tools = &data;
                                         hub.FastScannerAdBtn = t->CreateObject("FastBtn").AddComponent<Button>();
                                         hub.FlashLightADBtn = t->CreateObject("LightBtn").AddComponent<Button>();
                                         hub.NightGoggleBtn = t->CreateObject("NvBtn").AddComponent<Button>();
                                         hub.ScanTimer = t->CreateObject("ScanTimer").AddComponent<Text>();
                                         hub.NVCounter = t->CreateObject("NvCounter").AddComponent<Text>();
                                       }});
    t->BeginBuild();
    Object& root = t->CreateObject("Level");
    level = &root.AddComponent<Level>();
    level->Levelno = levelno;
    for (int i = 0; i < 6; ++i) {
      level->WayPoints.push_back(t->CreateObject("WayPoint", &root));
      level->WayPoints.back()->SetActive(false);
    }
    for (int i = 0; i < 3; ++i) {
      level->PlayerPos.push_back(t->CreateObject("Place", &root));
      // The places are 10 apart along x, so comparing the player's position tells which of the
      // three was used.
      level->PlayerPos.back()->transform.SetPosition({10.0f * i, 0, 5});
    }
    level->ObjectiveTexts = {"Search", "Put back", "Lay out", "Call"};
    level->CarPos = t->CreateObject("CarPos", &root);
    level->CarPos->transform.SetPosition({40, 0, 40});
    level->DummyCar = t->CreateObject("DummyCar", &root);
    level->DummyCar->SetActive(false);
    level->CriminalImage = t->CreateObject("CriminalImage", &root);
    level->CriminalImage->SetActive(false);
    level->TaskList = t->CreateObject("TaskList", &root);
    level->TaskList->SetActive(false);
    level->HandCounter = t->CreateObject("HandCounter", &root).AddComponent<Text>();
    level->FootCounter = t->CreateObject("FootCounter", &root).AddComponent<Text>();
    level->CompleteHandtxt = t->CreateObject("HandLine", &root);
    level->CompleteFoottxt = t->CreateObject("FootLine", &root);
    // The line's text sits on a child, and it is this child that turns green when the hand prints
    // are complete.
    t->CreateObject("Label", &*level->CompleteHandtxt).AddComponent<Text>();
    Object& lastTarget = t->CreateObject("Arrest", &root);
    Object& last = t->CreateObject("LastScene", &root);
    level->LastScene = last.AddComponent<Timeline>();
    // The closing scene lasts 4 s. With the one-second pause after it, the win is due about 5 s
    // after the scene starts.
    level->LastScene->Activation(lastTarget, 0, 4);
    last.SetActive(false);
    for (int i = 0; i < 2; ++i) {
      Object& item = t->CreateObject("Evidence", &root);
      items.push_back(&item.AddComponent<kits::InventoryItem>());
      // Evidence starts locked and hidden; the steps of the level show it first and allow it to be
      // held later.
      items.back()->canBeHeld = false;
      level->AllCollectables.push_back(item);
      item.SetActive(false);
      Object& stain = t->CreateObject("Stain", &root);
      stains.push_back(&stain.AddComponent<ScanAbles>());
      // Stain 0 is the hand print and stain 1 the foot print; tests pick them by these indexes.
      stains.back()->Hand = i == 0;
      stains.back()->Foot = i == 1;
      stains.back()->Selected = t->CreateObject("Selected", &stain);
      stain.transform.SetPosition({0, 0, 2});
      level->AllScanAbles.push_back(stain);
    }
    // One print of each kind is enough, so a single scan completes a task and the second scan
    // completes both.
    level->TotalHandCount = level->TotalFootCount = 1;
    level->TotalTasks = 2;
    level->TotalPutBacks = 2;
    if (tune) tune(*level);
    t->EndBuild();
    // A few frames let the level start, and its first step take effect, before the test looks at
    // it.
    t.Frames(3);
    // The level found the scene's own rig; the tools are on this one.
    scene->hub().pf = *tools;
  }
  GameManager& hub() { return scene->hub(); }
  bool On(const Ref<Object>& o) const { return o && o->ActiveSelf(); }
  bool Won() const { return scene->hub().LevelCompletePnl->ActiveSelf(); }
  /// Advances to `step` from wherever the level is.
  void StepTo(int step) {
    while (level->ObjectiveCount < step) level->ObjectiveCheck();
  }
};

// --- the level controller -----------------------------------------------------

TEST(CrimeSceneLevel, LevelOneRunsItsNineStepsFromArrivalToTheArrestAndTheWin) {
  // StepTo calls ObjectiveCheck until the count is reached, so the steps in between run as well:
  // going from 2 to 4 also runs step 3.
  CrimeScene s(1);
  EXPECT_TRUE(s.On(s.level->WayPoints[0]));
  EXPECT_TRUE(s.On(s.hub().Carai));
  s.StepTo(1);
  EXPECT_FALSE(s.On(s.level->WayPoints[0]));
  EXPECT_TRUE(s.On(s.level->WayPoints[1]));
  s.StepTo(2);
  EXPECT_TRUE(s.On(s.level->DummyCar));
  EXPECT_TRUE(s.On(s.level->AllCollectables[0]));
  // Step 2 has moved the player to the second place.
  EXPECT_EQ(s.hub().Player->transform.Position(), s.level->PlayerPos[1]->transform.Position());
  s.StepTo(4);
  EXPECT_FALSE(s.On(s.level->WayPoints[2]));
  EXPECT_TRUE(s.On(s.level->TaskList));
  s.StepTo(5);
  EXPECT_FALSE(s.On(s.level->TaskList));
  EXPECT_TRUE(s.On(s.level->WayPoints[3]));
  // Still locked at step 5 and free at step 6: evidence can be held from the put-back stage on.
  EXPECT_FALSE(s.items[0]->canBeHeld);
  s.StepTo(6);
  EXPECT_TRUE(s.items[0]->canBeHeld);
  EXPECT_TRUE(s.On(s.level->WayPoints[4]));
  s.StepTo(7);
  EXPECT_FLOAT_EQ(s.hub().ScanTime, 15);
  // Just past half of the 15 s scan time, when the criminal's picture has come up.
  s.t.Advance(7.6f);
  EXPECT_TRUE(s.On(s.level->CriminalImage));
  s.StepTo(8);
  EXPECT_TRUE(s.On(s.hub().CallButton));
  s.StepTo(9);
  EXPECT_TRUE(s.On(s.level->LastScene->Owner()));
  // The scene is over at 4 s and the win is due at 5 s: 4.5 s is too early, and 5.6 s is late
  // enough.
  s.t.Advance(4.5f);
  EXPECT_FALSE(s.Won());  // the win comes a second after the scene
  s.t.Advance(1.1f);
  EXPECT_TRUE(s.Won());
  // Counts beyond the last row do nothing.
  s.level->ObjectiveCheck();
  EXPECT_EQ(s.level->ObjectiveCount, 10);
}

// Both levels follow the same steps, so one body checks them. They have one step more than level
// 1: the call button comes at 9 and the closing scene at 10.
TEST(CrimeSceneLevel, LevelsTwoAndThreeMoveTheCarShowTheStainsAndEndAtStepTen) {
  for (int levelno : {2, 3}) {
    SCOPED_TRACE(levelno);
    // The stains are hidden before the level starts; otherwise step 3 showing them could not be
    // told from their starting state.
    CrimeScene s(levelno, [](Level& level) {
      for (auto& stain : level.AllScanAbles) stain->SetActive(false);
    });
    s.StepTo(3);
    EXPECT_TRUE(s.On(s.level->AllScanAbles[1]));
    EXPECT_TRUE(s.On(s.level->AllCollectables[1]));
    s.StepTo(7);
    EXPECT_TRUE(s.On(s.level->WayPoints[5]));
    EXPECT_TRUE(s.items[1]->canBeHeld);
    EXPECT_EQ(s.hub().Player->transform.Position(), s.level->PlayerPos[2]->transform.Position());
    s.StepTo(9);
    EXPECT_TRUE(s.On(s.hub().CallButton));
    EXPECT_FALSE(s.On(s.level->LastScene->Owner()));
    s.StepTo(10);
    EXPECT_FALSE(s.On(s.hub().Carai));
    // Past the 4 s scene and the one-second pause.
    s.t.Advance(5.2f);
    EXPECT_TRUE(s.Won());
  }
}

// Plays the scans by raising the stain's event by hand. The first finishes one of two tasks and
// leaves the step at 4; the second finishes the other and moves it to 5.
TEST(CrimeSceneLevel, AScanCountsItsPrintKindAndBothPrintTasksAdvanceOnce) {
  CrimeScene s(1);
  s.StepTo(4);
  s.stains[0]->Scaned = true;
  s.stains[0]->onScanned.Invoke();
  EXPECT_EQ(s.level->HandCounts, 1);
  EXPECT_EQ(s.level->HandCounter->GetText(), "1");
  EXPECT_EQ(s.level->CompleteedTasks, 1);
  EXPECT_EQ(s.level->ObjectiveCount, 4);
  EXPECT_EQ(s.level->CompleteHandtxt->GetComponentsInChildren<Text>(true)[0]->color, Color(0, 1, 0, 1));
  // Scaned is not set on this one, and it is counted all the same: the count follows the event,
  // not the flag.
  s.stains[1]->onScanned.Invoke();
  EXPECT_EQ(s.level->FootCounts, 1);
  EXPECT_EQ(s.level->ObjectiveCount, 5);
  s.level->ScanUpdate();  // counted tasks stay counted
  EXPECT_EQ(s.level->ObjectiveCount, 5);
}

// With totals of 0, both tasks are complete at the first update. They must share a single advance,
// from 0 to 1, and not take one each.
TEST(CrimeSceneLevel, WithNoPrintsNeededTheFirstUpdateCompletesBothTasksWithOneStep) {
  CrimeScene s(2, [](Level& level) { level.TotalHandCount = level.TotalFootCount = 0; });
  s.level->ScanUpdate();
  EXPECT_TRUE(s.level->handDone && s.level->FootDone);
  EXPECT_EQ(s.level->ObjectiveCount, 1);
}

// With three put-backs needed, calls one and two leave the step at 0 and the third makes it 1. The
// fourth and fifth go on to 2 and 3, so reaching the total does not switch the check off.
TEST(CrimeSceneLevel, TheLastPutBackAndEveryLaterOneAdvance) {
  CrimeScene s(1, [](Level& level) { level.TotalPutBacks = 3; });
  for (int expected : {0, 0, 1, 2, 3}) {
    s.level->PutBacksCheck();
    EXPECT_EQ(s.level->ObjectiveCount, expected);
  }
}

// The step goes to 1 when the scene starts and to 2 once it has ended.
TEST(CrimeSceneLevel, APlayedCutsceneAdvancesBeforeAndAfterIt) {
  CrimeScene s(2);
  // The build bracket lets the stage be switched off before it comes to life, so the scene does
  // not play until PlayCutscene starts it.
  s.t->BeginBuild();
  Object& stage = s.t->CreateObject("Stage");
  Object& prop = s.t->CreateObject("Prop");
  auto& scene = stage.AddComponent<Timeline>();
  scene.Activation(prop, 0, 2);
  stage.SetActive(false);
  s.t->EndBuild();
  s.level->Scenes.push_back(scene);
  s.level->PlayCutscene(0);
  EXPECT_EQ(s.level->ObjectiveCount, 1);
  s.t.Advance(1);
  EXPECT_TRUE(stage.ActiveSelf());
  // 2.2 s in, just past the end of a scene that lasts 2 s.
  s.t.Advance(1.2f);
  EXPECT_FALSE(stage.ActiveSelf());
  EXPECT_EQ(s.level->ObjectiveCount, 2);
}

// Step 4 is the search. One stain is marked as scanned beforehand, which leaves the other as the
// one to highlight.
TEST(CrimeSceneLevel, NightVisionAtTheSearchHighlightsWhatIsLeftAndTakingItOffClearsIt) {
  CrimeScene s(1);
  s.StepTo(4);
  s.stains[0]->Scaned = true;
  s.hub().IsNightVision = true;
  s.t.Frames(1);
  EXPECT_FALSE(s.level->unhighlight);
  EXPECT_TRUE(s.On(s.stains[1]->Selected));
  // Switched off by hand, so that if it were on after the next frame the level would have lit it.
  s.stains[0]->Selected->SetActive(false);
  s.t.Frames(1);
  EXPECT_FALSE(s.On(s.stains[0]->Selected));  // a scanned stain is not lit again
  s.hub().IsNightVision = false;
  s.t.Frames(1);
  EXPECT_TRUE(s.level->unhighlight);
  EXPECT_FALSE(s.On(s.stains[1]->Selected));
  // Once cleared, the highlights are left alone.
  s.stains[1]->Selected->SetActive(true);
  s.t.Frames(1);
  EXPECT_TRUE(s.On(s.stains[1]->Selected));
}

// The outline's alpha is the sign: 1 while the tutorial points at the item, 0 after
// TutorialPicked, and 1 again once step 4 has reset the flag.
TEST(CrimeSceneLevel, StepFourRearmsTheTutorialHighlight) {
  CrimeScene s(1, [](Level& level) { level.CollectableTutorial = level.AllCollectables[0]; });
  // The scene hides the evidence, so it has to be shown before its outline can be followed.
  s.level->AllCollectables[0]->SetActive(true);
  auto& outline = s.level->AllCollectables[0]->AddComponent<MeshRenderer>();
  s.items[0]->Outliner = outline;
  s.t.Frames(1);
  EXPECT_EQ(outline.outlineColor.a, 1);
  s.level->TutorialPicked();
  s.t.Frames(1);
  EXPECT_EQ(outline.outlineColor.a, 0);
  s.StepTo(4);
  s.t.Frames(1);
  EXPECT_FALSE(s.level->Collectedtutorial);
  EXPECT_EQ(outline.outlineColor.a, 1);
}

// Level 4 has no steps of its own. Counting still works and the general parts of the level still
// run, which here means the traffic and an ad notice that comes up between 79 and 80.5 s.
TEST(CrimeSceneLevel, AnUnknownLevelRunsTheTrafficMusicAndAdsButNoSteps) {
  CrimeScene s(4);
  EXPECT_FALSE(s.On(s.level->WayPoints[0]));
  EXPECT_TRUE(s.On(s.hub().Carai));
  s.level->ObjectiveCheck();
  s.level->PutBacksCheck();
  // The second call reaches the total of 2, which in level 1 would advance the step.
  s.level->PutBacksCheck();
  EXPECT_FALSE(s.On(s.level->WayPoints[1]));
  EXPECT_EQ(s.level->ObjectiveCount, 1);  // counted, nothing run, no put-back step
  s.t.Advance(79);
  EXPECT_FALSE(s.On(s.hub().AdLoading));
  s.t.Advance(1.5f);
  EXPECT_TRUE(s.On(s.hub().AdLoading));
}

// The place is at the origin and the player at (4, 0, 0), so the marker stands at (0, 1, 0) and
// must look along +x. Aimed straight at the player it would tilt down, with a forward of about
// (0.97, -0.24, 0), and fail both checks.
TEST(CrimeSceneLevel, MarkersTakeTheNextNumberAndStandAboveThePlaceFacingThePlayer) {
  CrimeScene s(1);
  // The hub spawns markers by template name, so the template is registered before the name is set.
  s.t->templates.Add("EvidenceMarker", [](Object& marker) {
    marker.AddComponent<Marker>().MarkerNumber = marker.GetWorld().CreateObject("Number", &marker).AddComponent<Text>();
  });
  s.hub().Marker = "EvidenceMarker";
  s.hub().Player->transform.SetPosition({4, 0, 0});
  Object& place = s.t->CreateObject("Place");
  place.transform.SetPosition({0, 0, 0});
  for (int expected : {1, 2}) {
    s.level->SpawnMarker(place);
    s.t.Frames(1);
    auto markers = s.t->FindObjectsOfType<Marker>();
    ASSERT_EQ(markers.size(), static_cast<size_t>(expected));
    // The newest marker is taken to be the last in the list.
    Marker& m = *markers.back();
    EXPECT_EQ(m.MarkerNumber->GetText(), std::to_string(expected));
    EXPECT_EQ(m.Owner().transform.Position(), glm::vec3(0, 1, 0));
    const glm::vec3 forward = m.Owner().transform.Forward();
    EXPECT_NEAR(forward.x, 1, 1e-4f);  // turned level towards the player
    EXPECT_NEAR(forward.y, 0, 1e-4f);
  }
  EXPECT_EQ(s.hub().MarkerNumber, 2);
}

// --- the tools -----------------------------------------------------------

struct ToolCase {
  const char* name;
  bool fast;
  // Seconds from the press: the stain must still be unmarked at doneBefore and marked at
  // doneAfter.
  float doneBefore, doneAfter;
};

// The normal scan has a ScanTime of 7 and the fast one 3; the stain is marked a little before that
// runs out, within 6.5 to 6.9 s and 2.5 to 2.9 s.
TEST(Investigation, AScanMarksTheStainAfterItsPaceAndKeepsThePaceItStartedWith) {
  const ToolCase cases[] = {{"normal", false, 6.5f, 6.9f}, {"fast", true, 2.5f, 2.9f}};
  for (const ToolCase& c : cases) {
    SCOPED_TRACE(c.name);
    CrimeScene s(1);
    GameManager& hub = s.hub();
    hub.ScanClick();  // no stain offered: nothing
    EXPECT_FALSE(s.On(hub.pf->Magnifier));
    hub.EquipMagnifier();
    // The magnifier takes about a second to come to hand, and HaveScanner turns true when it has.
    s.t.Advance(1.1f);
    ASSERT_TRUE(hub.HaveScanner);
    hub.CurrentBloodStain = s.stains[0]->Owner();
    hub.ScanBtn->SetActive(true);
    hub.IsFastScan = c.fast;
    hub.ScanClick();
    EXPECT_FALSE(s.On(hub.ScanBtn));
    EXPECT_FLOAT_EQ(hub.ScanTime, c.fast ? 3 : 7);
    hub.IsFastScan = !c.fast;  // a change halfway does not change this scan
    s.t.Advance(0.3f);
    // The button is put back by hand so that a second press is possible during the scan.
    // HandCounts staying at 1 shows that the press was ignored.
    hub.ScanBtn->SetActive(true);  // still offered while it runs
    hub.ScanClick();
    // 0.3 s have already passed since the press, so subtracting them lands on doneBefore exactly:
    // 0.3 + 6.2 = 6.5.
    s.t.Advance(c.doneBefore - 0.3f);
    EXPECT_FALSE(s.stains[0]->Scaned);
    s.t.Advance(c.doneAfter - c.doneBefore);
    EXPECT_TRUE(s.stains[0]->Scaned);
    EXPECT_EQ(s.level->HandCounts, 1);  // the press during the scan was not a second scan
    EXPECT_EQ(hub.pf->Magnifier->Parent(), &*hub.pf->MagnifierPos);
  }
}

// Equipping with a full hand is dropped, not queued: the magnifier comes after a second call.
// HaveScanner follows the end of the movement, so it is false at 0.5 s and true at 1.1 s.
TEST(Investigation, TheMagnifierWaitsForAnEmptyHandAndGoesAwayWithTakeHand) {
  CrimeScene s(1);
  GameManager& hub = s.hub();
  hub.HoldingObj = true;
  hub.EquipMagnifier();
  EXPECT_FALSE(s.On(hub.pf->Magnifier));
  hub.HoldingObj = false;
  hub.EquipMagnifier();
  s.t.Advance(0.5f);
  EXPECT_FALSE(hub.HaveScanner);
  s.t.Advance(0.6f);
  EXPECT_TRUE(hub.HaveScanner);
  hub.TakeHand();
  s.t.Advance(1.1f);
  EXPECT_FALSE(hub.HaveScanner);
  EXPECT_FALSE(s.On(hub.pf->Magnifier));
}

// The counter starts at 29 and loses one each second: after 15.5 s it shows 29 - 15 = 14. At 30 s
// it shows 0 with the fast scan still on, and by 31.5 s the scan has ended and its button can be
// pressed again.
TEST(Investigation, TheFastScannerCountsDownOncePerSecondAndEndsAfterItsTime) {
  CrimeScene s(1);
  GameManager& hub = s.hub();
  hub.FastScannerCLicked();
  EXPECT_TRUE(hub.IsFastScan);
  EXPECT_FALSE(hub.FastScannerAdBtn->interactable);
  EXPECT_EQ(hub.ScanTimer->GetText(), "29");
  s.t.Advance(15.5f);  // a wait ends on the frame that reaches it
  EXPECT_EQ(hub.ScanTimer->GetText(), "14");
  s.t.Advance(14.5f);
  EXPECT_EQ(hub.ScanTimer->GetText(), "0");
  EXPECT_TRUE(hub.IsFastScan);
  s.t.Advance(1.5f);
  EXPECT_FALSE(hub.IsFastScan);
  EXPECT_TRUE(hub.FastScannerAdBtn->interactable);
  EXPECT_FALSE(s.On(hub.pf->MagnifineGlassEffect));
}

// The second grant comes at 20 s and the check at 31 s. The light is out by then, as the first
// grant alone decides; a timer restarted at 20 s would have kept it on.
TEST(Investigation, ASecondFlashlightGrantDoesNotExtendTheFirst) {
  CrimeScene s(1);
  GameManager& hub = s.hub();
  hub.FlashLightEquip();
  EXPECT_TRUE(s.On(hub.pf->Light));
  s.t.Advance(20);
  hub.FlashLightEquip();
  s.t.Advance(11);
  EXPECT_FALSE(s.On(hub.pf->Light));
  EXPECT_FALSE(hub.IsFlashLight);
}

// Night vision starts between 2 and 2.2 s after the press, once the goggles are on. With a timer
// of 20 s they are off again at the end. With a timer of 0 it runs out before they are on, finds
// nothing to take off, and they stay.
TEST(Investigation, NightVisionComesOnAfterTheGogglesAndTheTimerTakesItOff) {
  struct Case {
    const char* name;
    float time;
    bool onAtEnd;
  };
  for (const Case& c : {Case{"long", 20, false}, Case{"shorter than putting on", 0, true}}) {
    SCOPED_TRACE(c.name);
    CrimeScene s(1);
    GameManager& hub = s.hub();
    hub.TimeForNightVision = c.time;
    hub.OnOffGoggle();
    EXPECT_EQ(hub.NightGoggleBtn->interactable, c.time == 0);  // a timer of 0 has already ended
    s.t.Advance(2);
    EXPECT_FALSE(hub.IsNightVision);
    s.t.Advance(0.2f);
    EXPECT_TRUE(hub.IsNightVision);
    EXPECT_TRUE(s.On(hub.pf->NightVisionEffect));
    // Long enough for the timer and for the goggles to come off: with 20 s this ends 24.5 s after
    // the press.
    s.t.Advance(c.time + 2.3f);
    EXPECT_EQ(hub.IsNightVision, c.onAtEnd);
    EXPECT_EQ(hub.Goggle, c.onAtEnd);
    EXPECT_TRUE(hub.NightGoggleBtn->interactable);
  }
}

// The second press falls in the gap where Goggle is still true but the vision is already off.
// Taken as a plain switch it could be swallowed by the removal; instead the goggles come back on.
TEST(Investigation, AGogglesGrantWhileTheyComeOffIsNotLost) {
  CrimeScene s(1);
  GameManager& hub = s.hub();
  hub.TimeForNightVision = 10;
  hub.OnOffGoggle();
  s.t.Advance(10.5f);  // the timer has ended and the goggles are coming off
  // Confirms that the gap has been hit; outside it the press below would test something else.
  ASSERT_TRUE(hub.Goggle);
  ASSERT_FALSE(hub.IsNightVision);
  hub.OnOffGoggle();
  s.t.Advance(4.5f);
  EXPECT_TRUE(hub.IsNightVision);
  EXPECT_TRUE(hub.NightGoggleBtn->interactable);
  // 13 s after the second press, enough for a new 10 s timer and the removal to have run.
  s.t.Advance(8.5f);  // and the new timer takes them off again
  EXPECT_FALSE(hub.IsNightVision);
}

}  // namespace
}  // namespace ember
