#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/ads/ads_content.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_renderer.h"
#include "game/services/rate_dialog.h"
#include "support/picture_window.h"
#include "support/test_world.h"

namespace ember {
namespace {

/// The rating dialog on a wide and a tall screen, four stars chosen, to look
/// at; run by hand with --gtest_also_run_disabled_tests
/// --gtest_filter=*RateDialogPictures*, into EMBER_PICTURES or here.
TEST(RateDialogPictures, DISABLED_SavesBothOrientations) {
  struct Case {
    glm::ivec2 size;
    const char* name;
  };
  for (const Case& c :
       {Case{{1280, 720}, "rate-dialog-landscape.png"}, Case{{720, 1280}, "rate-dialog-portrait.png"}}) {
    std::string why;
    std::unique_ptr<Window> window = test::OpenHiddenWindow(c.size, why);
    if (!window) GTEST_SKIP() << why;
    test::TestWorld t;
    t->Get<Renderer>().SetWindow(window.get());
    t->Get<UiRenderer>();
    t->Get<Input>().SetScreenSize(window->DrawableSize());
    ads::RegisterAdTemplates(t.world());
    const bool portrait = c.size.y > c.size.x;
    Object& dialog = t->Instantiate(portrait ? "PotraitNativeAndroidRateDialogMenu" : "NativeAndroidRateDialogMenu");
    t.Frames(2);
    auto* listener = dialog.GetComponent<NativeAndroidRateDialogListener>();
    listener->starsClicked(*listener->stars[3]->Owner().Parent());
    t.Frames(2);
    EXPECT_TRUE(t->Get<Renderer>().SaveScreenshot((test::PicturesFolder() / c.name).string()));
    t->Get<Renderer>().SetWindow(nullptr);
  }
}

}  // namespace
}  // namespace ember
