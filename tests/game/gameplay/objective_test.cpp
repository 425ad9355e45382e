#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/hub_scene.h"

namespace ember {
namespace {

TEST(ObjectivePanel, EveryTextBringsItsOwnCloseThreeSecondsLater) {
  test::TestWorld t;
  test::HubScene scene(t, {.prefs = [](Prefs& p) { p.SetInt("FirstPlay", 1); }});
  GameManager& hub = scene.hub();
  hub.ShowObjectiveePanalWithTxt("First");
  EXPECT_TRUE(hub.NotificationPanal->ActiveSelf());
  EXPECT_FALSE(hub.IButton->ActiveSelf());
  t.Advance(2, 0.05f);
  hub.ShowObjectiveePanalWithTxt("Second");
  // The first text's close falls 1 s after the second appeared and closes it early.
  t.Advance(0.8f, 0.05f);
  EXPECT_TRUE(hub.NotificationPanal->ActiveSelf());
  t.Advance(0.6f, 0.05f);
  EXPECT_FALSE(hub.NotificationPanal->ActiveSelf());
  EXPECT_TRUE(hub.IButton->ActiveSelf());
  // The I button opens it again without a new text.
  hub.ToggleIButton();
  t.Advance(0.5f, 0.05f);
  EXPECT_TRUE(hub.NotificationPanal->ActiveSelf());
  EXPECT_EQ(scene.Objective(), "Second");
}

TEST(ObjectivePanel, TemporaryTextsRestoreWhatStoodBefore) {
  struct Case {
    const char* name;
    std::vector<std::pair<float, std::string>> temps;  // seconds after the start, text
    std::string before, restored;
  };
  const Case cases[] = {
      {"one temporary text", {{0, "Traps placed"}}, "Find the children", "Find the children"},
      {"a second within the first's time",
       {{0, "Traps placed"}, {1, "Torch ready"}},
       "Find the children",
       "Traps placed"},
      {"nothing typed before", {{0, "Traps placed"}}, "", "Traps placed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld t;
    test::HubScene scene(t, {.prefs = [](Prefs& p) { p.SetInt("FirstPlay", 1); }});
    GameManager& hub = scene.hub();
    if (!c.before.empty()) hub.ShowObjectiveePanalWithTxt(c.before);
    t.Advance(1.5f, 0.05f);
    float at = 0;
    for (const auto& [when, text] : c.temps) {
      t.Advance(when - at, 0.05f);
      at = when;
      hub.ShowTempObjective(text, 5);
    }
    t.Advance(6.5f, 0.05f);  // the restore comes 5 s after the last, then is typed out
    EXPECT_EQ(scene.Objective(), c.restored);
  }
}

TEST(Typewriter, TypesAtItsSpeedAndReleasesTheRightButton) {
  for (bool talking : {false, true}) {
    SCOPED_TRACE(talking ? "talk" : "objective");
    test::TestWorld t;
    test::HubScene scene(t, {.prefs = [](Prefs& p) { p.SetInt("FirstPlay", 1); }});
    TypingEffect& typer = *scene.hub().Typer;
    Object& next = t->CreateObject("Next");
    Button& nextButton = next.AddComponent<Button>();
    typer.NextButton = next;
    typer.NextTalkBtn = t->CreateObject("NextTalk");
    typer.IsTalking = talking;
    typer.StartTyping("Ten chars!");
    EXPECT_EQ(typer.Currenttext, "Ten chars!");
    EXPECT_FALSE(nextButton.interactable);
    // 0.05 s a character; each wait ends on a frame, so a little later at times.
    t.Advance(0.24f, 0.01f);
    const std::string partial = scene.Objective();
    EXPECT_TRUE(partial == "Ten c" || partial == "Ten ") << partial;
    t.Advance(0.5f, 0.01f);
    EXPECT_EQ(scene.Objective(), "Ten chars!");
    EXPECT_EQ(nextButton.interactable, !talking);
    EXPECT_EQ(typer.NextTalkBtn->ActiveSelf(), talking);
    // A new text starts again from the empty label.
    typer.StartTyping("Next");
    EXPECT_EQ(scene.Objective(), "N");
  }
}

}  // namespace
}  // namespace ember
