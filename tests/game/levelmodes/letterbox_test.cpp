/*
 * Checks, against simulated time, how far the letterbox bars have slid and when a staged cut-scene
 * takes the view and gives it back. CutsceneScene adds the bars and slot buttons to the rig scene,
 * and Stage builds a cut-scene on top when a test needs one. A test starts an effect, moves the
 * clock with Advance or Frames, then reads state, so the seconds add up from call to call and
 * reordering the steps changes what is measured. The missing-bars test uses a bare world instead.
 */
#include "content/hud/hud.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_rect.h"
#include "game/levelmodes/demo_cutscene.h"
#include "game/levelmodes/demo_force_player_look_at.h"
#include "game/levelmodes/demo_letterbox.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interaction_manager.h"
#include "support/rig_scene.h"

namespace ember {
namespace {

using State = DemoLetterbox::eLetterBoxState;

/// The rig scene with the letterbox, the slot buttons and the kit handed to the hub.
struct CutsceneScene : test::RigScene {
  // Not owned: it points at the component the hub refers to, and is filled only once the
  // constructor has run its frames.
  DemoLetterbox* bars = nullptr;
  CutsceneScene() {
    t->BeginBuild();
    hud::BuildLetterbox(t.world(), *hub);
    hub->ChangerBtn = t->CreateObject("ChangerBtn");
    hub->InventoryButton = t->CreateObject("InventoryButton");
    hub->Changer = t->CreateObject("Changer");
    t->EndBuild();
    hub->interactionmanageer = rig.interaction;
    t.Frames(2);
    bars = hub->CanvesBar.Get();
  }
  // The top bar's y grows and the bottom bar's y shrinks on the way in, so the operands are
  // swapped to make both distances positive.
  float TopSlid() const { return bars->topBox->anchoredPosition.y - bars->homePositionTop.y; }
  float BottomSlid() const { return bars->homePositionBottom.y - bars->bottomBox->anchoredPosition.y; }

  /// A staged cut-scene whose target stands `at`.
  DemoCutscene& Stage(glm::vec3 at) {
    // No reference is wired by hand, yet a test reads revealCurtain from the finished scene, so
    // the children's names and nesting matter here.
    t->BeginBuild();
    Object& root = t->CreateObject("Stage");
    Object& look = t->CreateObject("DemoForceLookAt", &root);
    look.transform.SetPosition(at);
    look.AddComponent<DemoForcePlayerLookAt>();
    Object& stage = t->CreateObject("DemoCutsceneStage", &root);
    stage.AddComponent<AudioSource>();
    t->CreateObject("CurtainReveal", &stage);
    auto& scene = root.AddComponent<DemoCutscene>();
    t->EndBuild();
    t.Frames(1);
    return scene;
  }
};

TEST(Letterbox, BarsSlideTheirDistanceInTheTransitionTime) {
  CutsceneScene s;
  s.bars->moveInLetterBox();
  EXPECT_TRUE(s.bars->myCanvas->ActiveSelf());
  s.t.Advance(0.5f, 0.02f);
  EXPECT_EQ(s.bars->currentLetterBoxState, State::MOVING_IN);
  // Half of the 125 units after half of the one-second slide. A 0.02 s frame moves a bar 2.5
  // units, so the tolerance allows for one frame either way.
  EXPECT_NEAR(s.TopSlid(), 62.5f, 2.6f);
  EXPECT_NEAR(s.BottomSlid(), 62.5f, 2.6f);
  s.t.Advance(0.6f, 0.02f);
  EXPECT_EQ(s.bars->currentLetterBoxState, State::IN);
  EXPECT_FLOAT_EQ(s.TopSlid(), 125);
  EXPECT_FLOAT_EQ(s.BottomSlid(), 125);
  s.bars->moveOutLetterBox();
  s.t.Advance(1.1f, 0.02f);
  EXPECT_EQ(s.bars->currentLetterBoxState, State::OUT);
  EXPECT_FALSE(s.bars->myCanvas->ActiveSelf());
  EXPECT_FLOAT_EQ(s.TopSlid(), 0);
}

TEST(Letterbox, AShortShowJumpsToTheViewedPlacesAndSlidesOutWithTheButtonsBack) {
  CutsceneScene s;
  s.bars->ShowLetterboxTemporarily(0.4f);
  EXPECT_FALSE(s.hub->ChangerBtn->ActiveSelf());
  EXPECT_FALSE(s.hub->InventoryButton->ActiveSelf());
  s.t.Advance(0.42f, 0.02f);
  // The slide in had not finished; the slide out starts from the bars' viewed places.
  EXPECT_EQ(s.bars->currentLetterBoxState, State::MOVING_OUT);
  // At 0.4 s a plain slide in would have reached only about 50 units. The jump to 125, less a
  // frame or so of sliding out at 2.5 units each, stays above 120.
  EXPECT_GT(s.TopSlid(), 120);
  EXPECT_TRUE(s.hub->ChangerBtn->ActiveSelf());
  EXPECT_TRUE(s.hub->InventoryButton->ActiveSelf());
  s.t.Advance(1.1f, 0.02f);
  EXPECT_EQ(s.bars->currentLetterBoxState, State::OUT);
}

TEST(Letterbox, MissingBarsAreReportedByName) {
  test::TestWorld t;
  // Registered before the component is added, so the error is already expected whenever it is
  // reported.
  t.ExpectError("DemoLetterbox:: Could not find one of the letterbox canvas elements on object 'Bars'");
  t->CreateObject("Bars").AddComponent<DemoLetterbox>();
  t.Frames(1);
  EXPECT_TRUE(t.Logged("Letterbox effect will not work as expected."));
}

TEST(StagedCutscene, HoldsTheViewThenTurnsItToTheTargetOnceAndGivesItBack) {
  CutsceneScene s;
  s.hub->ScanTime = 2;
  kits::FirstPersonController& view = *s.rig.controller;
  const float yawBefore = view.Yaw();
  DemoCutscene& scene = s.Stage({10, 1.6f, 0});  // to the player's right
  scene.startMyCutscene();
  EXPECT_TRUE(scene.cutsceneHasPlayed);
  EXPECT_FALSE(scene.revealCurtain->ActiveSelf());
  EXPECT_FALSE(s.hub->Changer->ActiveSelf());
  EXPECT_FALSE(s.hub->ChangerBtn->ActiveSelf());
  EXPECT_TRUE(s.rig.interaction->InCutscene());
  EXPECT_TRUE(view.Frozen());
  s.t.Advance(0.2f, 0.02f);
  EXPECT_NEAR(view.Yaw(), yawBefore, 0.01f);  // the 0.25 s hold
  s.t.Advance(1.0f, 0.02f);
  EXPECT_NEAR(view.Yaw(), 90, 3);
  // The clock now stands at 0.2 + 1.0 + 1.1 = 2.3 s, just past the 2.25 s end, so the bars'
  // one-second slide out is still under way.
  s.t.Advance(1.1f, 0.02f);  // 0.25 s held and 2 s turned
  EXPECT_FALSE(s.rig.interaction->InCutscene());
  EXPECT_FALSE(view.Frozen());
  EXPECT_EQ(s.bars->currentLetterBoxState, State::MOVING_OUT);
  // The kit's cut-scene end brings the slot buttons back; the changer stays hidden.
  EXPECT_TRUE(s.hub->ChangerBtn->ActiveSelf());
  EXPECT_TRUE(s.hub->InventoryButton->ActiveSelf());
  EXPECT_FALSE(s.hub->Changer->ActiveSelf());

  // Hidden by hand, because the first run left it showing and the last check must notice anything
  // that brings it back.
  s.hub->ChangerBtn->SetActive(false);
  scene.startMyCutscene();  // a second start does nothing
  EXPECT_FALSE(s.rig.interaction->InCutscene());
  s.t.Frames(2);
  EXPECT_FALSE(s.hub->ChangerBtn->ActiveSelf());
}

}  // namespace
}  // namespace ember
