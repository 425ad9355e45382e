/*
 * Builds the wait screens and drives their progress bar. SplashScene and LoadingScene return
 * builders that lay out the same screen with different words, then add a Loading component to an
 * object of its own. The bar only shows elapsed game time: it doesn't measure any real loading,
 * and it shares nothing with Loading but the length of the wait.
 */
#include <fmt/format.h>

#include "content/frontend/frontend_scenes.h"
#include "content/frontend/loading_bar.h"
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/scene_loaders.h"

namespace ember::frontend {

// The share is the time since OnEnable over `seconds`, held between 0 and 1: 3.5 s into a 7 s wait
// gives 0.5 and "50%". The cast to int cuts rather than rounds, so 6.99 s still reads "99%".
// `seconds` must be above zero, as it is the divisor.
void LoadingBar::Update() {
  const float share = glm::clamp(static_cast<float>(GetWorld().time.time - shownAt_) / seconds, 0.0f, 1.0f);
  if (Image* bar = fill.Get()) bar->fillAmount = share;
  if (Text* label = percent.Get()) label->SetText(fmt::format("{}%", static_cast<int>(share * 100)));
}

namespace {

// Layout is left to the caller, which is why the image is returned. It takes no raycasts, so these
// decorations can't swallow a tap.
Image& AddFlat(Object& parent, const char* name, Color color, float radius = 0) {
  Image& image = AddBox(parent, name).Owner().AddComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
  image.raycastTarget = false;
  return image;
}

/// The dark woods with a fire's glow low in the middle, the title over it and
/// a progress bar above the banner strip.
void BuildWaitScreen(World& world, const WaitWords& words) {
  Object& root = world.CreateObject("LoadingCanvas");
  AddScreenCanvas(root);
  AddFlat(root, "Night", Rgb(0x0b0d12)).Owner().GetComponent<UiRect>()->Stretch();
  Image& glow = AddFlat(root, "Glow", Rgb(0xff7a1f, 0.22f), 600);
  glow.softness = 420;
  glow.Owner().GetComponent<UiRect>()->Anchor({0.5f, 0.62f}, {0, 0}, {1500, 900});
  Image& ember = AddFlat(root, "Ember", Rgb(0xffb35c, 0.35f), 160);
  ember.softness = 140;
  ember.Owner().GetComponent<UiRect>()->Anchor({0.5f, 0.62f}, {0, 0}, {420, 260});

  UiRect& titleBox = AddBox(root, "Title").Anchor({0.5f, 0.3f}, {0, 0}, {1300, 220});
  Text& title = AddLabel(titleBox.Owner(), "EMBERWOOD", 190, FontStyle::Bold, palette::kAccentGlow);
  title.shadow = true;
  title.wrap = false;
  UiRect& subBox = AddBox(root, "Subtitle").Anchor({0.5f, 0.3f}, {0, 150}, {1100, 80});
  AddLabel(subBox.Owner(), words.subtitle, 52, FontStyle::Medium, palette::kTextMuted);

  // Kept clear of the bottom 160 units, where the banner goes.
  UiRect& tipBox = AddBox(root, "Tip").Anchor({0.5f, 1}, {0, -330}, {1300, 70});
  Text& tipText = AddLabel(tipBox.Owner(), words.tip, 40, FontStyle::Medium, palette::kText);
  tipText.shadow = true;
  UiRect& track = AddBox(root, "Track").Anchor({0.5f, 1}, {0, -230}, {1100, 44});
  AddFlat(track.Owner(), "Back", palette::kTrack, 22).Owner().GetComponent<UiRect>()->Stretch();
  Image& fill = AddFlat(track.Owner(), "Fill", palette::kAccent, 22);
  // Inset by 4 units on each side, so the track behind shows as a rim round the fill.
  fill.Owner().GetComponent<UiRect>()->Stretch(4, 4, 4, 4);
  fill.fill = Image::Fill::Horizontal;
  fill.fillAmount = 0;
  UiRect& percentBox = AddBox(root, "Percent").Anchor({0.5f, 1}, {0, -180}, {300, 50});
  Text& percent = AddLabel(percentBox.Owner(), "0%", 38, FontStyle::Bold, palette::kAccentGlow);

  auto& bar = root.AddComponent<LoadingBar>();
  bar.fill = fill;
  bar.percent = percent;
  // Taken from the loader's own constant, so the bar fills over the same time if the wait is
  // changed.
  bar.seconds = Loading::kWait;
}

}  // namespace

const ModeWaitWords kForestWaitWords = {
    {"Survive the night", "Keep the fire burning. Night things fear the light."},
    {"Into the woods", "Gather wood and iron while the sun is up."},
    {"Back to the fire", "Your camp and your bag are kept as you left them."},
};

// The builder keeps a reference to `words`, not a copy, so they must live as long as the builder
// can run. A global such as kForestWaitWords does; a temporary would not.
SceneBuilder SplashScene(const ModeWaitWords& words) {
  return [&words](World& world) {
    AddSoundManager(world);
    BuildWaitScreen(world, words.splash);
    Object& loader = world.CreateObject("Splash");
    loader.AddComponent<Loading>().IsSplash = true;
  };
}

SceneBuilder LoadingScene(const ModeWaitWords& words) {
  return [&words](World& world) {
    // The pref is read when the scene is built, not when the builder is made, so one builder
    // serves both directions: 1 shows the words for going into play, any other value those for
    // going back.
    BuildWaitScreen(world, world.Get<Prefs>().GetInt("ToGame") == 1 ? words.loading : words.leaving);
    Object& loader = world.CreateObject("Loading");
    loader.AddComponent<Loading>();
  };
}

}  // namespace ember::frontend
