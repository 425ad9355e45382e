/*
 * Builds a pause dialog over a HUD and checks it for layout, input and looks. PauseScreen sets up
 * both on separate canvases and runs a frame, after which the tests measure drawn rectangles, send
 * taps and keys, or read back pixels. Resume and the HUD's pause button share the Escape key on
 * purpose, which lets a test show that the dialog on top wins until it is hidden.
 */
#include <cstdlib>
#include <filesystem>

#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/ui/screen_capture.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_renderer.h"
#include "support/ui_scene.h"

namespace ember {
namespace {

/// The pause screen as the game shows it: the HUD underneath, the dialog on top.
struct PauseScreen {
  // The hunger bar starts at 128, leaving 16 units below the health bar, which ends at 40 + 72 =
  // 112.
  explicit PauseScreen(test::TestWorld& t, glm::vec2 screen) : ui(t, screen) {
    Object& hudRoot = ui.canvas().Owner();
    health = AddBar(hudRoot, Icon::Heart, palette::kHealth);
    health.root->GetComponent<UiRect>()->Anchor({0, 0}, {40, 40}, {520, 72});
    health.Set(0.72f, "72");
    hunger = AddBar(hudRoot, Icon::Food, palette::kHunger);
    hunger.root->GetComponent<UiRect>()->Anchor({0, 0}, {40, 128}, {520, 72});
    hunger.Set(0.35f, "35");
    pauseButton = AddIconButton(hudRoot, Icon::Pause, {}, Key::Escape);
    pauseButton.root->GetComponent<UiRect>()->Anchor({1, 0}, {-40, 40}, {kButtonHeight, kButtonHeight});
    attack = AddIconButton(hudRoot, Icon::Axe, {}, Key::F);
    attack.root->GetComponent<UiRect>()->Anchor({1, 1}, {-60, -60}, {180, 180});

    Object& top = t->CreateObject("Dialogs");
    Canvas& dialogs = AddScreenCanvas(top, 10);
    pause = AddDialog(dialogs, "Paused");
    // The callback holds this, so a PauseScreen must stay where it was built for as long as its
    // dialog can be pressed.
    resume = pause.AddButton(
        "Resume", Icon::Play, [this] { ++resumes; }, Key::Escape);
    settings = pause.AddButton("Settings", Icon::Settings, {}, Key::S);
    menu = pause.AddButton("Main Menu", Icon::Home, {}, Key::M);
    volume = AddLabelledSlider(pause.AddRow("Volume", 90), "Volume", 0, 1, 0.8f);
    music = AddToggle(pause.AddRow("Music", 90), "Music", true, Icon::Music);
    // Lets the UI run once, so the tests can measure drawn rectangles straight after construction.
    t.Frames(1);
  }
  // Declared first because it is built first: the constructor body hangs the widgets on its
  // canvas.
  test::UiScene ui;
  BarWidget health, hunger;
  ButtonWidget pauseButton, attack, resume, settings, menu;
  Dialog pause;
  SliderWidget volume;
  ToggleWidget music;
  int resumes = 0;
};

// 4:3, 16:9 and 21:9 at one height, then 16:9 again at a smaller size to show that the layout
// scales.
const glm::vec2 kScreens[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}, {1280, 720}};

TEST(Dialog, ButtonsAreLargeTextFitsAndNothingOverlapsFrom4x3To21x9) {
  for (glm::vec2 screen : kScreens) {
    test::TestWorld t;
    PauseScreen s(t, screen);
    const std::string where = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
    const ScreenRect panel = s.pause.panel->GetComponent<UiRect>()->DrawnRect();
    EXPECT_TRUE(panel.Inside({{0, 0}, screen})) << where;
    std::vector<ScreenRect> rows;
    for (Object* row : s.pause.body->Children()) rows.push_back(row->GetComponent<UiRect>()->DrawnRect());
    // Three buttons and the two rows for volume and music. A row added to PauseScreen changes this
    // count.
    ASSERT_EQ(rows.size(), 5u);
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_TRUE(rows[i].Inside(panel)) << where << " row " << i;
      // Starting at i + 1 compares each pair once and never a row with itself.
      for (size_t j = i + 1; j < rows.size(); ++j) EXPECT_FALSE(rows[i].Overlaps(rows[j])) << where << i << j;
    }
    for (const ButtonWidget* b : {&s.resume, &s.settings, &s.menu, &s.pauseButton, &s.attack}) {
      const ScreenRect r = b->root->GetComponent<UiRect>()->DrawnRect();
      // A tenth of the screen's height: 108 pixels at 1080 and 72 at 720.
      EXPECT_GE(r.Height(), screen.y / 10) << where << " " << b->root->Name();
      EXPECT_TRUE(r.Inside({{0, 0}, screen})) << where << " " << b->root->Name();
    }
    // Every label fits its box at the size best fit chose.
    for (Text* text : t->FindObjectsOfType<Text>()) {
      // Buttons made without a caption may carry empty texts, which have nothing to fit.
      if (text->text.empty()) continue;
      EXPECT_TRUE(text->Layout().fits) << where << " " << text->Path() << ": " << text->text;
    }
    // Pieces inside a button keep clear of one another.
    const ScreenRect icon = s.resume.icon->Rect().DrawnRect();
    const ScreenRect label = s.resume.label->Rect().DrawnRect();
    const ScreenRect cap = s.resume.keyCap->GetComponent<UiRect>()->DrawnRect();
    EXPECT_FALSE(icon.Overlaps(label) || label.Overlaps(cap)) << where;
    const ScreenRect hud = s.health.root->GetComponent<UiRect>()->DrawnRect();
    EXPECT_FALSE(hud.Overlaps(s.pauseButton.root->GetComponent<UiRect>()->DrawnRect())) << where;
  }
}

TEST(Dialog, TheDialogTakesTouchesAndItsKeyedButtonsWork) {
  test::TestWorld t;
  PauseScreen s(t, {1920, 1080});
  Ui& events = t->Get<Ui>();
  EXPECT_TRUE(events.IsPointerOverUi(glm::vec2(100, 900))) << "the backdrop keeps touches from the world";
  const glm::vec2 onResume = s.resume.root->GetComponent<UiRect>()->DrawnRect().Center();
  s.ui.Tap(1, onResume);
  s.ui.Frame();
  s.ui.Frame();
  EXPECT_EQ(s.resumes, 1);
  // Both Resume and the HUD's pause button listen for this key; the count going from 1 to 2 shows
  // that the dialog's button received it.
  s.ui.input().InjectKeyDown(Key::Escape);
  s.ui.Frame();
  EXPECT_EQ(s.resumes, 2);
  EXPECT_FALSE(s.pauseButton.button->IsPressed()) << "the HUD's Esc button lies under the dialog";
  s.pause.root->SetActive(false);
  // The key is still down from the step above. It has to come up, with a frame in between, before
  // the next key down counts as a new press.
  s.ui.input().InjectKeyUp(Key::Escape);
  s.ui.Frame();
  s.ui.input().InjectKeyDown(Key::Escape);
  s.ui.Frame();
  EXPECT_TRUE(s.pauseButton.button->IsPressed()) << "with the dialog gone it answers again";
}

TEST(Dialog, PicturesOfThePauseDialog) {
  for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(960, 720), glm::ivec2(1680, 720)}) {
    std::string error;
    // Created after the context and therefore destroyed before it, so the world's renderer goes
    // while GL is still there.
    auto context = HiddenGlContext::Open(size, error);
    if (!context) GTEST_SKIP() << "no GL context: " << error;
    test::TestWorld t;
    // Asked for while the context is open and before PauseScreen runs its first frame; the
    // returned reference is not needed yet.
    t->Get<UiRenderer>();
    PauseScreen s(t, glm::vec2(context->DrawableSize()));
    // PauseScreen has already run a frame of its own, so the screen is cleared before the one that
    // is read back.
    context->ClearScreen({0.07f, 0.10f, 0.16f, 1});
    t.Frames(1);
    EXPECT_GT(t->Get<UiRenderer>().DrawnQuads(), 50u);
    const auto pixels = ReadScreen(context->DrawableSize());
    const char* dir = std::getenv("EMBER_PICTURES");
    const std::string name = "pause_dialog_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
    const std::filesystem::path path = std::filesystem::path(dir ? dir : ".") / name;
    EXPECT_TRUE(WriteScreenPng(path.string(), context->DrawableSize(), pixels)) << path;
    // The primary button is ember orange; the panel beside it is dark.
    const ScreenRect resume = s.resume.root->GetComponent<UiRect>()->DrawnRect();
    // Pixels lie row by row, so the point (10, 2) in a picture 1280 wide is at 2 * 1280 + 10 =
    // 2570. The width comes from size, which must match the drawable size that was read.
    auto at = [&](glm::vec2 p) { return pixels[static_cast<size_t>(p.y) * size.x + static_cast<size_t>(p.x)]; };
    // Sampled 15% down from the button's top edge, clear of the label in the middle: a button from
    // 100 to 200 is read at 115.
    const glm::u8vec4 orange = at({resume.Center().x, resume.min.y + resume.Height() * 0.15f});
    EXPECT_GT(orange.r, 200);
    EXPECT_LT(orange.b, 80);
    // Ten pixels left of the button is still on the panel, not on the backdrop.
    const glm::u8vec4 panel = at({resume.min.x - 10, resume.Center().y});
    EXPECT_LT(panel.r, 60);
  }
}

}  // namespace
}  // namespace ember
