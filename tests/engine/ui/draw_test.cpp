/*
 * Lays out UI in a test world, draws it into a hidden window and checks single pixels of the
 * screen read back. Most tests set the canvas to a constant pixel size, which makes a layout unit
 * one pixel, so box positions can be used directly as pixel coordinates, counted from the top
 * left. A test builds its UI first and then calls Draw once, which runs the frame and returns the
 * pixels for At to look up. Without a GL context the tests are skipped, not failed.
 */
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/icon_image.h"
#include "engine/ui/screen_capture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "support/ui_scene.h"

namespace ember {
namespace {

/// Draws into a hidden window's framebuffer and reads the pixels back.
class UiDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    context = HiddenGlContext::Open({640, 360}, error);
    // A skip in SetUp also keeps the test body from running, so the tests can use the context
    // without checking it.
    if (!context) GTEST_SKIP() << "no GL context: " << error;
    t->Get<UiRenderer>();
  }
  // Runs one frame and returns the screen, row by row from the top. The clear has to come before
  // the frame, which draws the UI, and the read after it. The input's screen size is set to the
  // drawable size so that layout and pixels agree.
  std::vector<glm::u8vec4> Draw(test::UiScene& ui) {
    ui.input().SetScreenSize(glm::vec2(context->DrawableSize()));
    context->ClearScreen({0, 0, 0, 1});
    t.Frames(1);
    return ReadScreen(context->DrawableSize());
  }
  // Expects x and y inside the screen: an x past the width would quietly read from the next row.
  glm::u8vec4 At(const std::vector<glm::u8vec4>& p, int x, int y) const {
    return p[static_cast<size_t>(y) * context->DrawableSize().x + x];
  }
  // Declared before the world, so it is destroyed after it: the world is torn down while the GL
  // context still exists.
  std::unique_ptr<HiddenGlContext> context;
  test::TestWorld t;
};

TEST_F(UiDrawing, RoundedBoxesHaveRoundCornersAndSmoothEdges) {
  test::UiScene ui(t, {640, 360});
  ui.canvas().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  UiRect& box = ui.AddImage("Box", {0, 0}, {100, 100}, {200, 100});
  Image& image = *box.Owner().GetComponent<Image>();
  image.color = Rgb(0xff0000);
  // The corner's arc is centred at (140, 140). Pixel (102, 102) lies about 53 from there, outside
  // the radius of 40, while row 150 is below the arc, on the straight part of the left edge.
  image.cornerRadius = 40;
  const auto pixels = Draw(ui);
  EXPECT_EQ(At(pixels, 200, 150), glm::u8vec4(255, 0, 0, 255)) << "centre";
  EXPECT_EQ(At(pixels, 102, 102).r, 0) << "the corner is cut away";
  EXPECT_EQ(At(pixels, 102, 150).r, 255) << "the straight edge is not";
  // Along the diagonal through the corner the edge goes from off to on over
  // about a pixel, with part-covered pixels between: drawn smooth, not stepped.
  int partial = 0;
  // The arc crosses this diagonal about 28 pixels before its centre, near d = 12, so 40 steps are
  // enough to go from outside to fully inside.
  for (int d = 0; d < 40; ++d) {
    const int r = At(pixels, 100 + d, 100 + d).r;
    if (r > 10 && r < 245) ++partial;
  }
  EXPECT_GE(partial, 1);
  EXPECT_LE(partial, 3);
  // The whole rounded box is a single quad, so the corners may not be built from extra pieces.
  EXPECT_EQ(t->Get<UiRenderer>().DrawnQuads(), 1u);
}

TEST_F(UiDrawing, PicturesStandUpright) {
  test::UiScene ui(t, {640, 360});
  ui.canvas().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  // Texture rows run from the bottom: row 0 green, row 1 red.
  auto picture = std::make_shared<Texture>(1, 2);
  picture->SetPixel(0, 0, Rgb(0x00ff00));
  picture->SetPixel(0, 1, Rgb(0xff0000));
  // Keeps the two colours apart: linear filtering would mix them around the middle of the box.
  picture->filterNearest = true;
  ui.AddImage("Picture", {0, 0}, {100, 100}, {100, 100}).Owner().GetComponent<Image>()->texture = picture;
  const auto pixels = Draw(ui);
  // The box covers rows 100 to 200, so row 120 is in its upper half and row 180 in its lower half.
  EXPECT_EQ(At(pixels, 150, 120), glm::u8vec4(255, 0, 0, 255)) << "the top row on top";
  EXPECT_EQ(At(pixels, 150, 180), glm::u8vec4(0, 255, 0, 255));
}

TEST_F(UiDrawing, BarsAndRingsFillTheirShare) {
  test::UiScene ui(t, {640, 360});
  ui.canvas().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  Image& bar = *ui.AddImage("Bar", {0, 0}, {20, 20}, {400, 40}).Owner().GetComponent<Image>();
  bar.fill = Image::Fill::Horizontal;
  bar.fillAmount = 0.25f;
  Image& ring = *ui.AddImage("Ring", {0, 0}, {100, 100}, {200, 200}).Owner().GetComponent<Image>();
  ring.fill = Image::Fill::Radial;
  ring.fillAmount = 0.5f;  // clockwise from the top: the right half
  // The ring's outer radius is 100 around (200, 200), so the band runs from 70 to 100, and the
  // samples at 85 hit its middle.
  ring.ringThickness = 30;
  const auto pixels = Draw(ui);
  EXPECT_EQ(At(pixels, 110, 40).r, 255);
  EXPECT_EQ(At(pixels, 130, 40).r, 0) << "a quarter of 400 ends at 120";
  EXPECT_EQ(At(pixels, 200 + 85, 200).r, 255) << "right side of the ring";
  EXPECT_EQ(At(pixels, 200 - 85, 200).r, 0) << "left side not filled yet";
  EXPECT_EQ(At(pixels, 200, 200).r, 0) << "the ring is hollow";
}

TEST_F(UiDrawing, TextAndIconsLeaveInkInTheirBoxesOnly) {
  test::UiScene ui(t, {640, 360});
  ui.canvas().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  UiRect& label = ui.AddImage("Label", {0, 0}, {20, 20}, {300, 80});
  // The image is only there to get a placed box. Left on, it would fill the box and count as ink.
  label.Owner().GetComponent<Image>()->SetEnabled(false);
  Text& text = label.Owner().AddComponent<Text>();
  text.text = "Emberwood";
  text.fontSize = 48;
  UiRect& iconBox = ui.AddImage("Fire", {0, 0}, {400, 20}, {80, 80});
  iconBox.Owner().GetComponent<Image>()->SetEnabled(false);
  iconBox.Owner().AddComponent<IconImage>().icon = Icon::Fire;
  const auto pixels = Draw(ui);
  int inText = 0, inIcon = 0, outside = 0;
  for (int y = 0; y < 360; ++y)
    for (int x = 0; x < 640; ++x) {
      // Counts only pixels at least half bright, so faint smoothed edges are neither ink nor
      // spill.
      if (At(pixels, x, y).r < 128) continue;
      // The ranges leave out their far end, as a box from 20 with a width of 300 ends before pixel
      // 320.
      if (x >= 20 && x < 320 && y >= 20 && y < 100)
        ++inText;
      else if (x >= 400 && x < 480 && y >= 20 && y < 100)
        ++inIcon;
      else
        ++outside;
    }
  EXPECT_GT(inText, 500);
  EXPECT_GT(inIcon, 800);
  EXPECT_EQ(outside, 0);
}

TEST_F(UiDrawing, WorldCanvasesFloatInTheViewTheRightWayRound) {
  test::UiScene ui(t, {640, 360});
  // Turns off the ordinary screen canvas, so that the board in the world is all that gets drawn.
  ui.canvas().SetEnabled(false);
  Object& eye = t->CreateObject("Eye");
  eye.AddComponent<Camera>();  // at the origin, looking along +z, 60 degrees high
  Object& board = t->CreateObject("Health Bar");
  board.transform.SetPosition({0, 0, 5});
  UiRect& boardRect = board.AddComponent<UiRect>();
  boardRect.sizeDelta = {200, 50};  // 2 m by 0.5 m at a centimetre a unit
  Canvas& canvas = board.AddComponent<Canvas>();
  canvas.space = Canvas::Space::World;
  canvas.faceCamera = true;
  // Stretched over the whole board, so the white area shows the board's true size.
  ui.AddImage(board, "Back", {0, 0}, {0, 0}, {0, 0}).Stretch();
  // A strip 20 units wide at the board's left edge, 0.2 m or about 12 pixels. If the board were
  // seen from behind, it would turn up on the right.
  Image& marker = *ui.AddImage(board, "Left", {0, 0}, {0, 0}, {20, 50}).Owner().GetComponent<Image>();
  marker.color = Rgb(0x00ff00);
  const auto pixels = Draw(ui);
  // 5 m away the view is 2 * 5 * tan(30) = 5.77 m high over 360 pixels.
  const float perMetre = 360 / (10 * std::tan(glm::radians(30.0f)));
  const int halfWidth = static_cast<int>(perMetre);  // 1 m
  EXPECT_EQ(At(pixels, 320, 180), glm::u8vec4(255, 255, 255, 255));
  EXPECT_EQ(At(pixels, 320 + halfWidth - 4, 180).r, 255);
  EXPECT_EQ(At(pixels, 320 + halfWidth + 4, 180).r, 0);
  // The board's top is 0.25 m, about 15.6 pixels, above the middle, so a point 19 pixels up has to
  // be clear.
  EXPECT_EQ(At(pixels, 320, 180 - static_cast<int>(perMetre * 0.25f) - 4).r, 0);
  EXPECT_EQ(At(pixels, 320 - halfWidth + 4, 180), glm::u8vec4(0, 255, 0, 255)) << "canvas left is screen left";
}

}  // namespace
}  // namespace ember
