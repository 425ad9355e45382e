/*
 * Opens the store's purchase dialog in a hidden GL window at three screen shapes, saves a picture
 * of it, and checks its layout, its text and some of its pixels. It then buys with a simulated
 * touch, so the path from input through the button to the store's listener is covered as well.
 * Without a GL context the test is skipped, not failed.
 */
#include "sdk/local/store_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/input/input.h"
#include "engine/ui/screen_capture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "sdk/local/local_store.h"
#include "support/local_services.h"

namespace ember::sdk {
namespace {

// Grants each purchase at once and remembers its id; the other answers are ignored, as the test
// looks only at what was bought.
struct Buyer : StoreListener {
  void OnInitialized() override {}
  void OnInitializeFailed(StoreStartFailure, const std::string&) override {}
  PurchaseProcessing ProcessPurchase(const Product& p) override {
    bought.push_back(p.id);
    return PurchaseProcessing::Complete;
  }
  void OnPurchaseFailed(const Product&, PurchaseFailure) override {}
  std::vector<std::string> bought;
};

// The dialog as a player sees it, from 4:3 to 21:9: it is saved for a look,
// its parts stay on screen and apart, and a touch on "Buy" buys.
TEST(StoreDialogPicture, FitsEveryScreenAndATouchOnBuyBuys) {
  for (glm::ivec2 size : {glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{1680, 720}}) {
    SCOPED_TRACE(size.x);
    std::string error;
    auto context = HiddenGlContext::Open(size, error);
    if (!context) GTEST_SKIP() << "no GL context: " << error;
    // The narrowest screen gets a long title, which must shrink to fit.
    const std::string title = size.x == 1024 ? "Remove Ads and a Bag of Campfire Logs" : "Remove Ads";
    test::LocalServices s({}, {{{"test.removeads", ProductType::NonConsumable}, title, "$2.99"}});
    s.world->Get<UiRenderer>();
    Input& input = s.world->Get<Input>();
    input.SetScreenSize(glm::vec2(size));
    Buyer buyer;
    auto& store = static_cast<LocalStore&>(*s.services().GetStore());
    store.Initialize(store.DefaultCatalog(), buyer);
    s.world.Advance(0.5f);
    store.Purchase("test.removeads");
    s.world.Advance(0.5f);
    StoreDialog* dialog = store.OpenDialog();
    ASSERT_NE(dialog, nullptr);
    context->ClearScreen({0.2f, 0.5f, 0.3f, 1});  // a bright scene behind, to see the dimming
    s.world.Frames(1);
    const auto pixels = ReadScreen(size);
    // The pictures go to the folder named by this variable, or to the working directory when it is
    // not set.
    const char* dir = std::getenv("EMBER_PICTURES");
    EXPECT_TRUE(WriteScreenPng(
        (std::filesystem::path(dir ? dir : ".") / fmt::format("store_dialog_{}x{}.png", size.x, size.y)).string(), size,
        pixels));

    const ScreenRect screen{{0, 0}, glm::vec2(size)};
    const ScreenRect buy = dialog->buy->GetComponent<UiRect>()->DrawnRect();
    const ScreenRect cancel = dialog->cancel->GetComponent<UiRect>()->DrawnRect();
    for (const ScreenRect& r : {buy, cancel}) {
      EXPECT_GE(r.min.x, 0);
      EXPECT_LE(r.max.x, screen.max.x);
      // A tenth of the screen's height, so 72 pixels at 1280x720 and 76.8 at 1024x768.
      EXPECT_GE(r.Height(), size.y / 10.0f) << "a finger's worth";
    }
    EXPECT_LT(cancel.max.x, buy.min.x) << "side by side, apart";
    // Every line's text fits its box at its chosen size.
    for (Text* text : {dialog->title.Get(), dialog->price.Get(), dialog->note.Get()})
      EXPECT_TRUE(text->Layout().fits) << text->text;
    // Pixels lie row by row: on a screen 1280 wide, the point (4, 4) is entry 4 * 1280 + 4 = 5124.
    // Coordinates are cut to whole pixels.
    auto at = [&](glm::vec2 p) { return glm::ivec4(pixels[size_t(p.y) * size.x + size_t(p.x)]); };
    const glm::ivec4 face = at({buy.Center().x, buy.min.y + 6});
    EXPECT_GT(face.b, face.r + 60) << "Buy is the blue one";
    // The scene was cleared to green 0.5, which is 127.5 of 255; the dimmed corner must stay below
    // 60% of that, 76.5.
    const glm::ivec4 behind = at({4, 4});
    EXPECT_LT(behind.g, 0.5f * 255 * 0.6f) << "the game behind is dimmed";

    // Press and release fall in separate frames, as with a real finger, and at the same point, so
    // that they make a click on the button.
    input.InjectTouchDown(1, buy.Center());
    s.world.Frames(1);
    input.InjectTouchUp(1, buy.Center());
    s.world.Advance(0.5f);
    EXPECT_EQ(buyer.bought, std::vector<std::string>{"test.removeads"});
    EXPECT_EQ(store.OpenDialog(), nullptr);
  }
}

}  // namespace
}  // namespace ember::sdk
