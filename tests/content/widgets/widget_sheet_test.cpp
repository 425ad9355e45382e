/*
 * Draws buttons, text fields, a cooldown ring and a bar into a hidden GL window, saves the picture
 * and compares button faces by the pixels read back. The widgets are placed first, then one frame
 * runs, and the drawn rectangles taken after it tell where to press and tap. Typed text follows
 * the tap, and the last frame, drawn after a clear, is the one that is read.
 */
#include <cstdlib>
#include <filesystem>

#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/ui/screen_capture.h"
#include "engine/ui/ui_renderer.h"
#include "support/picture_window.h"
#include "support/ui_scene.h"

namespace ember {
namespace {

// The states a player sees on one sheet: normal, held, disabled, typing, a
// cooldown ring. The picture is saved for a look; the pixels are checked.
TEST(WidgetSheet, PressedAndDisabledButtonsLookDifferentFromNormalOnes) {
  std::string error;
  // The context is declared before the world, so it is destroyed after it and outlives what draws
  // with it. Where none can be opened the test is skipped, not failed.
  auto context = HiddenGlContext::Open({1280, 720}, error);
  if (!context) GTEST_SKIP() << "no GL context: " << error;
  test::TestWorld t;
  t->Get<UiRenderer>();
  test::UiScene ui(t, glm::vec2(context->DrawableSize()));
  Object& root = ui.canvas().Owner();
  auto place = [](const ButtonWidget& b, glm::vec2 at) {
    b.root->GetComponent<UiRect>()->Anchor({0, 0}, at, {560, kButtonHeight});
  };
  ButtonWidget normal = AddButton(root, "Craft", Icon::Craft, {}, Key::C);
  place(normal, {60, 60});
  ButtonWidget held = AddButton(root, "Craft", Icon::Craft, {}, Key::C);
  place(held, {60, 240});
  ButtonWidget locked = AddButton(root, "Locked", Icon::Lock, {});
  place(locked, {60, 420});
  locked.button->interactable = false;
  ButtonWidget back = AddButton(root, "Back", Icon::ArrowLeft, {}, Key::Left, ButtonLook::Secondary);
  place(back, {60, 600});

  UiRect& fieldRow = AddBox(root, "Name Row");
  fieldRow.Anchor({0, 0}, {760, 60}, {700, 120});
  TextFieldWidget name = AddTextField(fieldRow.Owner(), "Your name", 12);
  UiRect& emptyRow = AddBox(root, "Empty Row");
  emptyRow.Anchor({0, 0}, {760, 220}, {700, 120});
  AddTextField(emptyRow.Owner(), "Your name", 12);

  ButtonWidget cooldown = AddIconButton(root, Icon::Fire, {}, Key::Space);
  cooldown.root->GetComponent<UiRect>()->Anchor({0, 0}, {760, 420}, {180, 180});
  cooldown.ring->fillAmount = 0.65f;
  BarWidget health = AddBar(root, Icon::Heart, palette::kHealth);
  health.root->GetComponent<UiRect>()->Anchor({0, 0}, {1000, 470}, {640, 72});
  health.Set(0.4f, "40");
  t.Frames(1);

  const float px = ui.canvas().ScaleFactor();
  const ScreenRect heldRect = held.root->GetComponent<UiRect>()->DrawnRect();
  // Pointer 1 goes down and is not lifted, so this button is still held when the picture is drawn.
  // The tap below uses pointer 2 and leaves that press alone.
  ui.Down(1, heldRect.Center());
  const ScreenRect nameRect = name.root->GetComponent<UiRect>()->DrawnRect();
  ui.Tap(2, nameRect.Center());
  t.Frames(2);
  ui.input().InjectText("Ember");
  context->ClearScreen({0.05f, 0.07f, 0.11f, 1});
  t.Frames(1);
  const auto pixels = ReadScreen(context->DrawableSize());
  EXPECT_TRUE(WriteScreenPng((test::PicturesFolder() / "widget_sheet.png").string(), context->DrawableSize(), pixels));
  EXPECT_EQ(name.field->GetText(), "Ember");

  // Rows are 1280 pixels long, the width asked of the window, and row 0 is the top of the picture.
  // Channels keep their 0 to 255 range as floats.
  auto at = [&](glm::vec2 p) { return glm::vec4(pixels[size_t(p.y) * 1280 + size_t(p.x)]); };
  // Sample the faces just under their top edge, clear of icon and label.
  auto face = [&](const ButtonWidget& b) {
    const ScreenRect r = b.root->GetComponent<UiRect>()->DrawnRect();
    return at({r.Center().x, r.min.y + 14 * px});
  };
  const glm::vec4 n = face(normal), h = face(held), l = face(locked);
  EXPECT_GT(n.r, 200);
  EXPECT_LT(h.r, n.r * 0.9f) << "held is darker";
  EXPECT_LT(held.root->GetComponent<UiRect>()->DrawnRect().Width(),
            normal.root->GetComponent<UiRect>()->DrawnRect().Width() * 0.99f)
      << "and smaller";
  EXPECT_LT(l.r, n.r * 0.8f) << "disabled is dimmer";
  // The nearer red and green lie to each other, the greyer the face, so the gap has to shrink as
  // well as the brightness.
  EXPECT_LT(std::abs(l.r - l.g), std::abs(n.r - n.g)) << "and greyer";
}

}  // namespace
}  // namespace ember
