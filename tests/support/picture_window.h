#pragma once
#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/modes.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_renderer.h"
#include "support/test_world.h"

namespace ember::test {

/// A hidden window without vsync for tests that draw, read back or save pictures.
/// Gives null, with the reason in `why`, where no GL context can be made; the
/// caller skips then: `if (!window) GTEST_SKIP() << why;`.
inline std::unique_ptr<Window> OpenHiddenWindow(glm::ivec2 size, std::string& why) {
  WindowOptions options;
  options.size = size;
  options.hidden = true;
  options.vsync = false;
  try {
    return std::make_unique<Window>(options);
  } catch (const WindowError& error) {
    why = error.what();
    return nullptr;
  }
}

/// Where the picture tests that are run by hand save: EMBER_PICTURES, or here.
inline std::filesystem::path PicturesFolder() {
  const char* dir = std::getenv("EMBER_PICTURES");
  return dir ? dir : ".";
}

/// A world drawing into a hidden 1280x720 window; skips without GL. A fixture
/// built on it calls SetUp() first and returns if the test was skipped.
class PictureFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    window = OpenHiddenWindow({1280, 720}, why);
    if (!window) GTEST_SKIP() << why;
    t->Get<Renderer>().SetWindow(window.get());
  }
  void TearDown() override {
    if (window) t->Get<Renderer>().SetWindow(nullptr);
  }

  std::unique_ptr<Window> window;  // declared first, so the world goes before its context
  TestWorld t;
};

/// The forest's gameplay scene with its HUD, drawn into `window`, as a returning
/// player sees it three frames in; `before` sets the save it starts from.
inline void PlayForestIn(TestWorld& t, Window& window, const std::function<void(Prefs&)>& before = {}) {
  t->Get<Renderer>().SetWindow(&window);
  t->Get<UiRenderer>();
  t->Get<Input>().SetScreenSize(window.DrawableSize());
  t->Get<Prefs>().SetInt("FirstPlay", 1);  // no opening over the HUD
  if (before) before(t->Get<Prefs>());
  content::InstallMode(t.world(), "forest");
  t->LoadSceneNow(t->scenes.IndexOf("GamePlay"));
  t.Frames(3, 0.05f);
}

}  // namespace ember::test
