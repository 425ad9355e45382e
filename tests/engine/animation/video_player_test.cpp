/*
 * Drives a video player through play, pause, resume, end, stop and loop, using a short film that a
 * timeline acts out in front of a camera. Film builds the stage, the clip, a UI screen and the
 * player in each test's own world. The tests then advance that world in steps and compare the
 * clip's clock, the camera's enabled state and the count of end events. The last test also needs a
 * window, since it reads pixels back from the film's texture and from the screen.
 */
#include "engine/animation/video_player.h"

#include <memory>

#include "engine/animation/timeline.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_capture.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_renderer.h"
#include "support/picture_window.h"
#include "support/test_world.h"

namespace ember {
namespace {

// Sixteen steps make one second and twenty make 1.25 s, so summed times carry no rounding error.
constexpr float kFrame = 0.0625f;  // exact in binary

/// A 2 s film: a red card in front of its camera for the first second, then a
/// blue one; a player showing it on a UI image.
struct Film {
  std::shared_ptr<VideoClip> clip = std::make_shared<VideoClip>();
  VideoPlayer* player = nullptr;
  Image* screen = nullptr;
  Object* red = nullptr;
  Object* blue = nullptr;
  // Counts loopPointReached: the natural end and each turn of a loop, but not Stop.
  int ends = 0;

  explicit Film(test::TestWorld& t) {
    // Components made between BeginBuild and EndBuild wake only at EndBuild, when the clip, camera
    // and target image are all set.
    t->BeginBuild();
    Object& stage = t->CreateObject("Stage");
    // Cards and camera are children of the stage, so the whole set lies 300 units below anything a
    // test puts near the origin.
    stage.transform.SetPosition({0, -300, 0});
    auto card = [&](const char* name, Color color) {
      Object& o = t->CreateObject(name, &stage);
      o.transform.SetLocalPosition({0, 0, 2});
      auto& r = o.AddComponent<MeshRenderer>();
      r.mesh = std::make_shared<Mesh>(shapes::Box({4, 4, 0.1f}, color));
      r.material = std::make_shared<Material>();
      // Unlit and free of fog, a card shows its plain colour, which lets the pixel checks expect
      // nearly pure red, green or blue.
      r.material->kind = Material::Kind::Unlit;
      r.material->receiveFog = false;
      // Cards start inactive, so that one seen active was switched on by the timeline.
      o.SetActive(false);
      return &o;
    };
    red = card("Red", Rgb(0xff0000));
    blue = card("Blue", Rgb(0x0000ff));
    // The red card's lower half is green, so that a picture upside down shows.
    Object& green = t->CreateObject("Green", red);
    // Two high and centred at -1, it covers -2 to 0 of a card reaching from -2 to 2. Its front
    // face lies at -0.15 against the card's -0.05, nearer the camera, so it hides the red. As a
    // child of the red card it comes and goes with it.
    green.transform.SetLocalPosition({0, -1, -0.1f});
    auto& g = green.AddComponent<MeshRenderer>();
    g.mesh = std::make_shared<Mesh>(shapes::Box({4, 2, 0.1f}, Rgb(0x00ff00)));
    g.material = red->GetComponent<MeshRenderer>()->material;
    Object& eye = t->CreateObject("FilmCamera", &stage);
    Camera& camera = eye.AddComponent<Camera>();
    camera.clear = Camera::Clear::Color;
    camera.depth = -5;
    camera.SetEnabled(false);
    Timeline& timeline = stage.AddComponent<Timeline>();
    timeline.playOnAwake = false;
    // The end of the last span, 2 s, is also the length the player reports.
    timeline.Activation(red, 0, 1).Activation(blue, 1, 2);
    clip->name = "Cards";
    clip->timeline = timeline;
    clip->camera = camera;
    clip->size = {64, 64};

    Object& ui = t->CreateObject("Ui");
    ui.AddComponent<Canvas>();
    ui.AddComponent<UiRect>();
    Object& tv = t->CreateObject("Screen", &ui);
    tv.AddComponent<UiRect>().Stretch();
    screen = &tv.AddComponent<Image>();
    player = &tv.AddComponent<VideoPlayer>();
    player->clip = clip;
    player->targetImage = *screen;
    // The listener captures this, so a Film must stay at the address where it was built.
    player->loopPointReached.AddListener([this] { ++ends; });
    t->EndBuild();
    t.Frames(1, kFrame);
  }
};

TEST(VideoPlayer, PlaysPausesAndEndsOnceWithTheCameraFilmingIntoItsTexture) {
  test::TestWorld t;
  Film f(t);
  Camera& camera = *f.clip->camera;
  EXPECT_FALSE(f.player->IsPlaying());
  f.player->Play();
  ASSERT_TRUE(f.player->IsPlaying());
  // Play makes the render target at the clip's size and hands it to the film's camera.
  ASSERT_TRUE(f.player->Target());
  EXPECT_EQ(camera.target, f.player->Target());
  EXPECT_TRUE(camera.Enabled());
  EXPECT_EQ(f.player->Target()->Width(), 64);
  EXPECT_FLOAT_EQ(f.player->Length(), 2);

  t.Advance(1.25f, kFrame);
  EXPECT_NEAR(f.player->Time(), 1.25f, kFrame);
  EXPECT_TRUE(f.blue->ActiveSelf());
  f.player->Pause();
  // If the clock ran on during this second it would reach 2.25 s, past the end, and the checks
  // below would fail.
  t.Advance(1, kFrame);
  EXPECT_TRUE(f.player->IsPaused());
  EXPECT_NEAR(f.player->Time(), 1.25f, kFrame) << "paused time stands";
  EXPECT_FALSE(camera.Enabled());
  f.player->Play();  // resumes
  EXPECT_NEAR(f.player->Time(), 1.25f, kFrame);
  // Resumed at 1.25 s, the first half second leads to 1.75 s, short of the end; the next one
  // crosses 2 s.
  t.Advance(0.5f, kFrame);
  EXPECT_EQ(f.ends, 0);
  t.Advance(0.5f, kFrame);
  EXPECT_EQ(f.ends, 1);
  EXPECT_FALSE(f.player->IsPlaying());
  EXPECT_FALSE(camera.Enabled()) << "the last picture stays on the texture";
  // Longer than the whole film, so an end event raised again or a restart would show in the count.
  t.Advance(3, kFrame);
  EXPECT_EQ(f.ends, 1);

  // Played again it starts over; stopped it ends without the end event.
  f.player->Play();
  t.Advance(0.5f, kFrame);
  EXPECT_TRUE(f.red->ActiveSelf());
  f.player->Stop();
  // Stop also switches the card off, although the time it rewinds to, 0, lies within the red span.
  EXPECT_FALSE(f.red->ActiveSelf());
  EXPECT_FLOAT_EQ(f.player->Time(), 0);
  t.Advance(3, kFrame);
  EXPECT_EQ(f.ends, 1);
}

TEST(VideoPlayer, LoopsRaisingTheEndEachTimeAndWarnsWithoutAClip) {
  test::TestWorld t;
  Film f(t);
  f.player->isLooping = true;
  f.player->Play();
  // The clip's 2 s fit twice into 4.5 s, which gives two ends and leaves 0.5 s on the clock.
  t.Advance(4.5f, kFrame);
  EXPECT_EQ(f.ends, 2);
  EXPECT_TRUE(f.player->IsPlaying());
  EXPECT_NEAR(f.player->Time(), 0.5f, 2 * kFrame);

  // Losing the clip while playing ends playback and switches the old clip's camera off, with a log
  // line instead of a failure.
  f.player->SetClip(nullptr, true);
  EXPECT_FALSE(f.player->IsPlaying());
  EXPECT_FALSE(f.clip->camera->Enabled());
  EXPECT_TRUE(t.Logged("no clip"));
}

TEST(VideoPlayer, TheImageShowsWhatTheFilmCameraSees) {
  test::TestWorld t;
  std::string why;
  std::unique_ptr<Window> window = test::OpenHiddenWindow({320, 180}, why);
  if (!window) GTEST_SKIP() << why;
  t->Get<Renderer>().SetWindow(window.get());
  t->Get<UiRenderer>();
  Film f(t);
  // A television set in the world shows it too, without changing the material it shared.
  t->BeginBuild();
  Object& tv = t->CreateObject("Television");
  auto& set = tv.AddComponent<MeshRenderer>();
  set.mesh = std::make_shared<Mesh>(shapes::Box({1, 0.6f, 0.1f}, Rgb(0xffffff)));
  auto shared = std::make_shared<Material>();
  set.material = shared;
  t->EndBuild();
  f.player->targetRenderer = set;
  f.player->Play();
  t.Advance(0.5f, kFrame);
  ASSERT_TRUE(f.player->Target()->colorTexture);
  EXPECT_EQ(f.screen->texture, f.player->Target()->colorTexture);
  // The set's material has the film's texture and the shared one has none, so the player gave the
  // renderer a material of its own.
  EXPECT_EQ(set.material->texture, f.player->Target()->colorTexture);
  EXPECT_FALSE(shared->texture);
  EXPECT_TRUE(f.player->Target()->colorTexture->Pixels().empty());  // the live picture is the GPU's alone
  auto picture = f.player->Target()->ReadBack();
  ASSERT_TRUE(picture);
  // Row 48 of 64 is in the upper, red half and row 16 in the lower half, covered by green.
  const Color high = picture->GetPixel(32, 48), low = picture->GetPixel(32, 16);  // rows from the bottom
  EXPECT_GT(high.r, 0.8f);
  EXPECT_GT(low.g, 0.8f);
  EXPECT_LT(low.r, 0.2f);
  // The interface draws the live picture upright: red above, green below.
  const glm::ivec2 size = window->DrawableSize();
  const std::vector<glm::u8vec4> screen = ReadScreen(size);  // rows from the top
  // The index is row times width plus column. At 320 by 180 this is row 45, column 160, index
  // 14560; the lower sample is row 135, index 43360.
  const glm::u8vec4 top = screen[static_cast<size_t>(size.y / 4 * size.x + size.x / 2)];
  const glm::u8vec4 bottom = screen[static_cast<size_t>(size.y * 3 / 4 * size.x + size.x / 2)];
  EXPECT_GT(top.r, 200);
  EXPECT_LT(top.g, 50);
  EXPECT_GT(bottom.g, 200);
  EXPECT_LT(bottom.r, 50);
  // Now at about 1.5 s, within the blue span.
  t.Advance(1, kFrame);
  const Color middle = f.player->Target()->ReadBack()->GetPixel(32, 32);
  EXPECT_GT(middle.b, 0.8f);
  EXPECT_LT(middle.r, 0.2f);
  // The window is declared after the world and so is destroyed before it; the renderer must let go
  // of it first.
  t->Get<Renderer>().SetWindow(nullptr);
}

}  // namespace
}  // namespace ember
