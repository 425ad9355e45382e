/*
 * Feeds touches, keys and typed text into a test UI and checks what the controls report. Input is
 * only queued by calls such as Down, Move, Tap or InjectKeyDown; the controls react when Frame
 * runs, so each check follows at least one frame. Touches carry a finger number, which lets a test
 * hold several at once and follow each from press to release. Results are read from listeners that
 * count or record calls, and from the state of the controls themselves.
 */
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "support/ui_scene.h"

namespace ember {
namespace {

/// Two HUD buttons far apart, as a phone held sideways has them.
class UiEvents : public ::testing::Test {
 protected:
  test::TestWorld t;
  // The order of these members matters: the scene is built on the world above it, and the buttons
  // take the addresses of the counters, which must already exist.
  test::UiScene ui{t};
  int jumps = 0, attacks = 0;
  Button& jump = ui.AddButton("Jump", {1, 1}, {-40, -40}, {200, 200}, &jumps);
  Button& attack = ui.AddButton("Attack", {1, 1}, {-300, -40}, {200, 200}, &attacks);
  // The middles of the two buttons. Jump ends 40 from the right and bottom edges of a 1920 by 1080
  // screen and is 200 wide, so its centre is 40 + 100 = 140 in; Attack's is 300 + 100 = 400 in
  // from the right.
  const glm::vec2 onJump{1920 - 140, 1080 - 140};
  const glm::vec2 onAttack{1920 - 400, 1080 - 140};
  const glm::vec2 onNothing{300, 300};
  Ui& events() { return t->Get<Ui>(); }
};

TEST_F(UiEvents, TwoFingersPressTwoButtonsAtOnce) {
  ui.Down(1, onJump);
  ui.Down(2, onAttack);
  ui.Frame();
  EXPECT_TRUE(jump.IsPressed());
  EXPECT_TRUE(attack.IsPressed());
  ui.Frame();
  // Checked a frame after the press, as the pressed look changes the drawn rectangle and not the
  // state tested above.
  EXPECT_LT(jump.Owner().GetComponent<UiRect>()->DrawnRect().Width(), 200) << "pressed look shrinks it";
  ui.Up(1, onJump);
  ui.Up(2, onAttack);
  ui.Frame();
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(attacks, 1);
  EXPECT_FALSE(jump.IsPressed() || attack.IsPressed());
}

TEST_F(UiEvents, ButtonsWorkWhileGameTimeStandsStill) {
  t->time.timeScale = 0;  // the pause menu runs at time scale 0
  ui.Tap(1, onJump);
  // A tap is a press and a release in one call. Two frames leave room for both to be handled, even
  // if each takes a frame of its own.
  ui.Frame();
  ui.Frame();
  EXPECT_EQ(jumps, 1);
}

TEST_F(UiEvents, ReleasingOutsideDoesNotClickButComingBackDoes) {
  int presses = 0, releases = 0;
  jump.onPress.AddListener([&] { ++presses; });
  jump.onRelease.AddListener([&] { ++releases; });
  ui.Down(1, onJump);
  ui.Frame();
  ui.Move(1, onNothing);
  ui.Frame();
  // Pressed means held and over the button, so it ends here although the finger is still down.
  EXPECT_FALSE(jump.IsPressed()) << "the pressed look follows the finger out";
  ui.Up(1, onNothing);
  ui.Frame();
  EXPECT_EQ(jumps, 0);
  EXPECT_EQ(presses, 1);
  // The release is reported even though there was no click, so whatever began on the press can be
  // ended.
  EXPECT_EQ(releases, 1);

  ui.Down(2, onJump);
  ui.Frame();
  ui.Move(2, onAttack);  // over another button is still outside this one
  ui.Frame();
  // The button reaches 100 to each side of its centre, so 20 to the right is back inside, and
  // lifting there counts as a click.
  ui.Move(2, onJump + glm::vec2(20, 0));
  ui.Up(2, onJump + glm::vec2(20, 0));
  ui.Frame();
  ui.Frame();
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(attacks, 0) << "a finger belongs to the button it began on";
}

TEST_F(UiEvents, TouchesOverUiAreReportedAndTheTopMostElementTakesThem) {
  ui.Down(1, onJump);
  ui.Down(2, onNothing);
  ui.Frame();
  // Asks by finger number, so each touch gets its own answer; finger 2 is over empty screen.
  EXPECT_TRUE(events().IsPointerOverUi(1));
  EXPECT_FALSE(events().IsPointerOverUi(2));
  EXPECT_TRUE(events().TouchClaimed(1));
  ui.Up(1, onJump);
  ui.Up(2, onNothing);
  ui.Frame();
  ui.Frame();
  EXPECT_EQ(jumps, 1);

  // A panel drawn over the button takes its touches, and its Text child,
  // which takes none, lets them fall through to the panel.
  UiRect& panel = ui.AddImage("Panel", {1, 1}, {0, 0}, {700, 400});
  Object& caption = t->CreateObject("Caption", &panel.Owner());
  caption.AddComponent<UiRect>().Stretch();
  caption.AddComponent<Text>().text = "Paused";
  ui.Tap(3, onJump);
  ui.Frame();
  EXPECT_TRUE(events().IsPointerOverUi(3));
  ui.Frame();
  EXPECT_EQ(jumps, 1);
  // The panel is still drawn on top, but now takes no touches, so the tap goes on to the button
  // beneath.
  panel.Owner().GetComponent<Image>()->raycastTarget = false;
  ui.Tap(4, onJump);
  ui.Frame();
  ui.Frame();
  EXPECT_EQ(jumps, 2);
}

TEST_F(UiEvents, HiddenOrDisabledButtonsDoNotClick) {
  jump.interactable = false;
  ui.Tap(1, onJump);
  ui.Frame();
  ui.Frame();
  EXPECT_EQ(jumps, 0);
  // Asks by point, as the finger has already been lifted.
  EXPECT_TRUE(events().IsPointerOverUi(onJump)) << "a disabled button still blocks the world";
  // Switched back on, so that only being hidden can explain why the next tap does nothing.
  jump.interactable = true;
  jump.Owner().SetActive(false);
  ui.Tap(2, onJump);
  ui.Frame();
  ui.Frame();
  EXPECT_EQ(jumps, 0);
  EXPECT_FALSE(events().IsPointerOverUi(onJump));
}

TEST_F(UiEvents, KeysPressTheirButtonsAndHintsShowOnlyWithAKeyboard) {
  // A child of the button, which the button itself shows or hides through keyHint.
  Object& hint = t->CreateObject("Hint", &jump.Owner());
  jump.key = Key::Space;
  jump.keyHint = hint;
  int releases = 0;
  jump.onRelease.AddListener([&] { ++releases; });
  ui.input().InjectKeyDown(Key::Space);
  ui.Frame();
  EXPECT_EQ(jumps, 1) << "keys click on the way down";
  EXPECT_TRUE(jump.IsPressed());
  ui.input().InjectKeyUp(Key::Space);
  ui.Frame();
  // Letting go of the key reports the release but, unlike a finger, brings no second click.
  EXPECT_EQ(releases, 1);
  EXPECT_TRUE(hint.ActiveSelf());
  ui.input().SetHasKeyboard(false);
  ui.Frame();
  EXPECT_FALSE(hint.ActiveSelf());
}

TEST_F(UiEvents, AKeyThatOpensAPanelDoesNotAlsoPressThePanelsButton) {
  Object& pause = t->CreateObject("Pause");
  AddScreenCanvas(pause, 5);
  int resumes = 0;
  UiRect& resumeBox = ui.AddImage(pause, "Resume", {0.5f, 0.5f}, {0, 0}, {400, 132});
  Button& resume = resumeBox.Owner().AddComponent<Button>();
  resume.key = Key::Escape;
  resume.onClick.AddListener([&] { ++resumes; });
  // Hidden before the key goes down, so that the panel first appears in the middle of handling
  // that key.
  pause.SetActive(false);
  jump.key = Key::Escape;
  // Opens the panel from within the click, while Escape still counts as newly pressed in this
  // frame. Resume listens to the same key, and would close the panel at once if it took that press
  // too.
  jump.onClick.AddListener([&] { pause.SetActive(true); });
  ui.input().InjectKeyDown(Key::Escape);
  ui.Frame();
  EXPECT_TRUE(pause.ActiveSelf());
  EXPECT_EQ(resumes, 0);
}

TEST(UiControls, SliderDragSetsTheValueAlongTheTrack) {
  test::TestWorld t;
  test::UiScene ui(t);
  UiRect& track = ui.AddImage("Volume", {0, 0}, {100, 100}, {1000, 80});
  Slider& slider = track.Owner().AddComponent<Slider>();
  slider.minValue = 0;
  slider.maxValue = 10;
  UiRect& fill = ui.AddImage(track.Owner(), "Fill", {0, 0}, {0, 0}, {0, 0});
  slider.fillRect = fill;
  std::vector<float> seen;
  slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // The track runs from x = 100 to 1100, so 350 is a quarter of the way: 0.25 * 10 = 2.5. The
  // press alone sets the value, without any move.
  ui.Down(1, {350, 140});
  ui.Frame();
  EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
  ui.Move(1, {850, 400});  // off the track vertically: the drag keeps going
  ui.Frame();
  EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
  // Far past the end of the track, so the value has to stop at the maximum.
  ui.Move(1, {2000, 140});
  ui.Up(1, {2000, 140});
  ui.Frame();
  EXPECT_FLOAT_EQ(slider.Value(), 10);
  // One call for each new value: the release at the end, where the value stays at 10, adds none.
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10}));
  EXPECT_NEAR(fill.DrawnRect().Width(), 1000, 0.01f) << "the fill reaches the handle";
  slider.wholeNumbers = true;
  // Whole numbers round to the nearest, so 3.4 becomes 3.
  slider.SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider.Value(), 3);
}

TEST(UiControls, ToggleFlipsOnClick) {
  test::TestWorld t;
  test::UiScene ui(t);
  UiRect& box = ui.AddImage("Music", {0.5f, 0.5f}, {0, 0}, {300, 120});
  Object& on = t->CreateObject("On", &box.Owner());
  Toggle& toggle = box.Owner().AddComponent<Toggle>();
  toggle.onGraphic = on;
  // Starts the toggle in the on state without a call to listeners, so the tap has to turn it off.
  toggle.SetIsOnWithoutNotify(true);
  std::vector<bool> seen;
  toggle.onValueChanged.AddListener([&](bool v) { seen.push_back(v); });
  ui.Tap(1, {960, 540});
  ui.Frame();
  ui.Frame();
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_FALSE(on.ActiveSelf());
  // Exactly one call, with the new value and not the old one.
  EXPECT_EQ(seen, std::vector<bool>{false});
}

TEST(UiControls, TextFieldTakesTypedTextUpToItsLimit) {
  test::TestWorld t;
  test::UiScene ui(t);
  UiRect& box = ui.AddImage("Name", {0.5f, 0.5f}, {0, 0}, {600, 120});
  TextField& field = box.Owner().AddComponent<TextField>();
  field.characterLimit = 5;
  std::string ended;
  field.onEndEdit.AddListener([&](std::string s) { ended = s; });
  ui.input().InjectText("ignored");  // not focused yet
  ui.Frame();
  // Text typed before the focus is dropped, not kept for later: it does not show up after the tap
  // either.
  EXPECT_EQ(field.GetText(), "");
  ui.Tap(1, {960, 540});
  ui.Frame();
  ui.Frame();
  ASSERT_TRUE(field.IsFocused());
  EXPECT_TRUE(ui.input().TextInputActive());
  // Seven code points in eight bytes, as the second letter takes two. The limit of 5 cuts off the
  // last two. The hex escape ends here because r is not a hex digit; a letter from a to f would
  // become part of it.
  ui.input().InjectText("J\xC3\xB6rgen!");
  ui.Frame();
  EXPECT_EQ(field.GetText(), "J\xC3\xB6rge") << "five code points, not five bytes";
  // Removes one code point from the end, here a single byte.
  ui.input().InjectKeyDown(Key::Backspace);
  ui.Frame();
  EXPECT_EQ(field.GetText(), "J\xC3\xB6rg");
  ui.input().InjectKeyDown(Key::Enter);
  ui.Frame();
  EXPECT_FALSE(field.IsFocused());
  EXPECT_FALSE(ui.input().TextInputActive());
  // The listener gets the text as it stood when Enter ended the edit.
  EXPECT_EQ(ended, "J\xC3\xB6rg");

  ui.Tap(2, {960, 540});
  ui.Frame();
  ui.Frame();
  ASSERT_TRUE(field.IsFocused());
  // One frame is enough here, since the press alone takes the focus away.
  ui.Tap(3, {100, 100});  // a tap elsewhere ends the edit
  ui.Frame();
  EXPECT_FALSE(field.IsFocused());
}

}  // namespace
}  // namespace ember
