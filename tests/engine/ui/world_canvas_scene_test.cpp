#include "../render/render_fixture.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_capture.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_renderer.h"

namespace ember {
namespace {

/// World canvases drawn by the interface after the 3D renderer has drawn a
/// lit scene into the same window: they meet the scene's depth, not an empty one.
class WorldCanvasOverScene : public test::RenderFixture {
 protected:
  void SetUp() override {
    windowSize = {160, 120};
    RenderFixture::SetUp();
    if (IsSkipped()) return;
    // Input is left at its own screen size, as before the platform reports the
    // window's: the boards must land where the 3D view was drawn all the same.
    ASSERT_NE(glm::ivec2(t->Get<Input>().ScreenSize()), window->DrawableSize());
    t->Get<UiRenderer>();
    AddSun({0.3f, 1, -0.5f});
    AddBox("Ground", {0, -0.05f, 0}, Rgb(0x30a030), {30, 0.1f, 30});
    AddBox("Box", {0, 1, 0}, Rgb(0x808080), glm::vec3(1.2f));
    Object& o = t->CreateObject("Camera");
    o.transform.SetPosition({0, 1.4f, -7});
    o.transform.LookAt({0, 1, 0});
    camera = &o.AddComponent<Camera>();
    camera->clear = Camera::Clear::Color;
    camera->clearColor = Rgb(0x000000);
  }

  /// A board of one colour, `metres` wide and high, centred on `at`.
  void AddBoard(const glm::vec3& at, glm::vec2 metres, const Color& color, bool faceCamera) {
    Object& board = t->CreateObject("Board");
    boards.push_back(&board);
    board.transform.SetPosition(at);
    UiRect& rect = board.AddComponent<UiRect>();
    rect.sizeDelta = metres * 100.0f;  // a centimetre a unit
    Canvas& canvas = board.AddComponent<Canvas>();
    canvas.space = Canvas::Space::World;
    canvas.faceCamera = faceCamera;
    Object& fill = t->CreateObject("Fill", &board);
    fill.AddComponent<UiRect>().Stretch();
    fill.AddComponent<Image>().color = color;
  }

  std::vector<glm::u8vec4> Draw() {
    t.Frames(1);
    return ReadScreen(window->DrawableSize());
  }
  glm::u8vec4 At(const std::vector<glm::u8vec4>& pixels, const glm::vec3& point) const {
    const glm::vec3 s = camera->WorldToScreenPoint(point);
    const glm::ivec2 size = window->DrawableSize();
    const int x = glm::clamp(static_cast<int>(s.x), 0, size.x - 1);
    const int y = glm::clamp(static_cast<int>(s.y), 0, size.y - 1);
    return pixels[static_cast<size_t>(y) * size.x + x];
  }

  Camera* camera = nullptr;
  std::vector<Object*> boards;
};

TEST_F(WorldCanvasOverScene, BoardsShowInFrontOfTheSceneAndHideBehindIt) {
  // Both ways of turning a board: its own pose (facing away from the camera,
  // as a sign's front faces +z) and turned to the camera every frame.
  for (const bool faceCamera : {false, true}) {
    SCOPED_TRACE(faceCamera ? "facing the camera" : "placed");
    for (Object* board : boards) t->Destroy(*board);
    boards.clear();
    t.Frames(1);
    AddBoard({-0.3f, 1, -3}, {0.6f, 0.4f}, Rgb(0x2040ff), faceCamera);  // between the camera and the box
    AddBoard({0, 1, 2}, {4, 0.5f}, Rgb(0xffff00), faceCamera);          // behind the box, wider than it
    const auto pixels = Draw();
    EXPECT_EQ(At(pixels, {-0.3f, 1, -3}), glm::u8vec4(0x20, 0x40, 0xff, 255)) << "the near board covers the box";
    EXPECT_EQ(At(pixels, {1.6f, 1, 2}), glm::u8vec4(0xff, 0xff, 0, 255)) << "the far board shows beside the box";
    const glm::u8vec4 hidden = At(pixels, {0.45f, 1, 2});
    EXPECT_NE(hidden, glm::u8vec4(0xff, 0xff, 0, 255)) << "the box hides the far board's middle";
    EXPECT_GT(hidden.r, 40) << "lit box, not a hole";
    EXPECT_EQ(t->Get<UiRenderer>().DrawnQuads(), 2u);
  }
}

}  // namespace
}  // namespace ember
