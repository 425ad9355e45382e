#include <gtest/gtest.h>

#include "content/crimescene/investigation_hud.h"
#include "content/crimescene/investigation_tools.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/rig_scene.h"

namespace ember::crimescene {
namespace {

/// The rig scene with the tools on the rig and their buttons on its canvas.
struct ToolsScene : test::RigScene {
  ToolsScene() {
    t->BeginBuild();
    BuildInvestigationTools(t.world(), rig);
    BuildInvestigationHud(t.world(), *hub);
    t->EndBuild();
    t.Frames(2);
  }
  void Tap(const Ref<Object>& button) { button->GetComponent<Button>()->onClick.Invoke(); }
};

TEST(InvestigationHud, TheChangerEquipsTheMagnifierAndARewardButtonGrantsItsTool) {
  ToolsScene s;
  GameManager& hub = *s.hub;
  EXPECT_FALSE(hub.Changer->ActiveSelf());
  EXPECT_FALSE(hub.ScanBtn->ActiveSelf());
  s.Tap(hub.ChangerBtn);
  ASSERT_TRUE(hub.Changer->ActiveSelf());
  s.Tap(*hub.Changer->Children()[1]);  // the magnifier, under the hand
  EXPECT_FALSE(hub.Changer->ActiveSelf());
  s.t.Advance(1.1f);
  EXPECT_TRUE(hub.HaveScanner);

  hub.FastScannerAdBtn->onClick.Invoke();
  EXPECT_TRUE(hub.FastScanAd);  // asked for, waiting for the ad's answer
  hub.GiveRewardAfterAd(true);
  EXPECT_TRUE(hub.IsFastScan);
  EXPECT_TRUE(hub.FastScanTimer->ActiveSelf());
  EXPECT_EQ(hub.ScanTimer->GetText(), "29");
  EXPECT_FALSE(hub.FastScannerAdBtn->interactable);
}

}  // namespace
}  // namespace ember::crimescene
