/*
 * Checks where UI boxes end up, as numbers only and without reading any pixels. The first two
 * tests repeat their layout on screens of different shapes, with a new world for each, and compare
 * the drawn rectangles with positions worked out from a 1920 by 1080 reference. The last one
 * scales a panel and checks that its child follows while its layout box stays put.
 */
#include <glm/gtc/epsilon.hpp>

#include "support/ui_scene.h"

namespace ember {
namespace {

// Compares both axes to within a hundredth of a pixel. A failure is reported at these lines and
// not at the caller, so the text passed in has to say which box and screen it was.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

struct Screen {
  const char* name;
  glm::vec2 size;
};
// Three shapes share the reference height and so keep a scale of 1; the tablet scales up by about
// 1.42 and the small one down to about 0.51, which shows whether offsets are scaled along with
// sizes.
const Screen kScreens[] = {
    {"4:3", {1440, 1080}},        {"16:9", {1920, 1080}},      {"21:9", {2520, 1080}},
    {"4:3 tablet", {2048, 1536}}, {"21:9 small", {1280, 548}},
};

TEST(UiLayout, CornerButtonsStayInTheirCornersAndKeepTheirShareOfTheHeight) {
  for (const Screen& screen : kScreens) {
    test::TestWorld t;
    test::UiScene ui(t, screen.size);
    UiRect& topRight = ui.AddImage("Pause", {1, 0}, {-40, 40}, {300, 132});
    UiRect& bottomLeft = ui.AddImage("Stick", {0, 1}, {40, -40}, {240, 240});
    UiRect& stretched = ui.AddImage("Banner", {0, 0}, {0, 0}, {0, 0});
    // Margins from the screen's edges: 980 at the bottom leaves a band 1080 - 980 = 100 high along
    // the top.
    stretched.Stretch(100, 0, 100, 980);
    t.Frames(1);
    const float s = screen.size.y / 1080;  // matches the height
    const ScreenRect a = topRight.DrawnRect();
    // On the tablet s is about 1.42, so the box ends 57 from the right edge and 172 * s = 245 from
    // the top.
    ExpectNear(a.max, {screen.size.x - 40 * s, 40 * s + 132 * s}, std::string(screen.name) + " top right");
    ExpectNear(a.Size(), glm::vec2(300, 132) * s, screen.name);
    EXPECT_NEAR(a.Height() / screen.size.y, 132.0f / 1080, 1e-4f) << screen.name;
    const ScreenRect b = bottomLeft.DrawnRect();
    ExpectNear(b.min, {40 * s, screen.size.y - 280 * s}, std::string(screen.name) + " bottom left");
    const ScreenRect c = stretched.DrawnRect();
    ExpectNear(c.min, {100 * s, 0}, std::string(screen.name) + " stretch");
    ExpectNear(c.max, {screen.size.x - 100 * s, 100 * s}, std::string(screen.name) + " stretch");
    EXPECT_FALSE(a.Overlaps(b)) << screen.name;
  }
}

TEST(UiLayout, ExpandKeepsTheWholeReferenceOnScreen) {
  for (const Screen& screen : kScreens) {
    test::TestWorld t;
    test::UiScene ui(t, screen.size);
    ui.canvas().scaleMode = Canvas::ScaleMode::Expand;
    UiRect& frame = ui.AddImage("Reference", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    // No frame runs after the scale mode is set, so the rectangle must be right as soon as it is
    // asked for.
    const ScreenRect r = frame.DrawnRect();
    EXPECT_TRUE(r.Inside({{0, 0}, screen.size})) << screen.name;
    // The smaller of the two ratios sets the scale, so at least one side fills the screen: at 1440
    // by 1080 it is 0.75, which gives a frame of 1440 by 810.
    EXPECT_TRUE(std::abs(r.Width() - screen.size.x) < 0.5f || std::abs(r.Height() - screen.size.y) < 0.5f)
        << screen.name << ": touches two edges";
  }
}

TEST(UiLayout, ScaleAboutThePivotCarriesTheChildren) {
  test::TestWorld t;
  test::UiScene ui(t);
  UiRect& panel = ui.AddImage("Panel", {0.5f, 0.5f}, {0, 0}, {800, 400});
  UiRect& corner = ui.AddImage(panel.Owner(), "Close", {1, 0}, {0, 0}, {100, 100});
  // Halves the 800 by 400 panel about its centre at (960, 540), leaving 200 to each side and 100
  // above and below.
  panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  const ScreenRect p = panel.DrawnRect();
  ExpectNear(p.min, {960 - 200, 540 - 100}, "panel");
  ExpectNear(p.max, {960 + 200, 540 + 100}, "panel");
  const ScreenRect c = corner.DrawnRect();
  // The panel's top right corner has moved in to (1160, 440), and the button, now 50 high, hangs
  // down from there to 490.
  ExpectNear(c.max, {960 + 200, 540 - 100 + 50}, "child follows the scaled corner");
  ExpectNear(c.Size(), {50, 50}, "child scales too");
  // The layout box stays where it was laid out: only the drawing shrinks.
  ExpectNear(panel.LayoutRect().Size(), {800, 400}, "layout");
}

}  // namespace
}  // namespace ember
