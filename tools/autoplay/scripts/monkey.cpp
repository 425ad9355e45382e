// Random play in any mode: taps, drags, several fingers at once, the buttons
// on the screen, spells in the background, frames of 5 to 250 ms, and outside
// services that fail as the seed decides. After every frame no stored count
// is below zero and the metal on record is what the bag holds; at the end the
// player can still pause and go back to the menu.
#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/game_manager.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

constexpr double kPlaySeconds = 600;  // real seconds of play in front of the player
constexpr float kMenuSeconds = 60;    // to find the way back to the menu at the end

/// Keys whose values may rightly fall below zero: the level after the last is -1,
/// and a debt of coins is part of the checkpoint's rules.
bool MayBeNegative(const std::string& key) { return key == "CurrentLevel" || key == "Coins"; }

/// Half the runs start from a save some days into the game.
void WriteLateSave(const std::string& dataDir, const std::string& mode) {
  World world(WorldOptions{1, std::make_shared<ManualWallClock>()});
  Prefs& store = world.Get<Prefs>();
  store.Open(Prefs::PathFor(dataDir, mode));
  for (const auto& [key, value] : std::initializer_list<std::pair<const char*, int>>{{"FirstPlay", 1},
                                                                                     {"CraftingTableTutorial", 1},
                                                                                     {"CanShowInterAd", 1},
                                                                                     {"Woods", 9},
                                                                                     {"Day", 4},
                                                                                     {"Monster1", 1},
                                                                                     {"Axe1", 1},
                                                                                     {"Axe", 1},
                                                                                     {"UnlockLevel", 3},
                                                                                     {"Coins", 250}})
    store.SetInt(key, value);
  store.Flush();
}

/// The seed's save and services: one run in four with a failure of some kind.
void Prepare(const std::string& dataDir, const std::string& mode, uint64_t seed) {
  std::mt19937_64 rng(seed * 7919 + 17);
  if (rng() % 2 == 0) WriteLateSave(dataDir, mode);
  if (rng() % 4 != 0) return;
  static constexpr std::array<const char*, 8> kFailures = {
      R"({"noNetwork": true})",
      R"({"ads": {"noFill": true}})",
      R"({"ads": {"failDisplay": true}})",
      R"({"ads": {"failStartUp": true}})",
      R"({"store": {"failPurchase": true}})",
      R"({"analytics": {"failStartUp": true}})",
      R"({"remoteConfig": {"fetch": "throttled"}})",
      R"({"secondAnalytics": {"failStartUp": true}})",
  };
  std::filesystem::create_directories(dataDir);
  std::ofstream(std::filesystem::path(dataDir) / "services.json") << kFailures[rng() % kFailures.size()] << '\n';
}

/// Fails the run the first frame a count goes wrong.
Routine Watch(Driver& d) {
  World& world = d.GetWorld();
  std::string scene;
  for (;;) {
    if (world.ActiveSceneName() != scene) {
      scene = world.ActiveSceneName();
      d.Say("in " + scene);
    }
    const Prefs& store = world.Get<Prefs>();
    for (const std::string& key : store.Keys()) {
      const int value = store.GetInt(key);
      if (value < 0 && !MayBeNegative(key)) d.Fail(fmt::format("'{}' fell to {}", key, value));
    }
    if (GameManager* hub = GameManager::Instance.Get()) {
      int held = 0;
      for (const BagItem& item : hub->ItemsInsideBag) held += item.stackCount;
      if (held != store.GetInt("Iron"))
        d.Fail(fmt::format("the bag holds {} pieces of metal but {} are on record", held, store.GetInt("Iron")));
    }
    co_await NextFrame();
  }
}

/// Quitting ends a run cleanly; the monkey keeps its fingers off that button.
bool OnExit(World& world, glm::vec2 share) {
  Button* exit = FindIconButton(world, Icon::Exit);
  if (!exit) return false;
  const glm::vec2 at = share * world.Get<Input>().ScreenSize();
  return exit->GetComponent<UiRect>()->DrawnRect().Contains(at);
}

glm::vec2 Anywhere(World& world, std::mt19937_64& rng) {
  std::uniform_real_distribution<float> share(0.02f, 0.98f);
  glm::vec2 at{share(rng), share(rng)};
  while (OnExit(world, at)) at = {share(rng), share(rng)};
  return at;
}

/// A finger put down, moved along a wandering path for a while, and lifted.
Routine Drag(Driver& d, int finger, glm::vec2 from, float seconds, uint64_t seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<float> step(-0.04f, 0.04f);
  if (OnExit(d.GetWorld(), from)) co_return;
  d.Down(finger, from);
  glm::vec2 at = from;
  for (float gone = 0; gone < seconds; gone += d.GetWorld().time.unscaledDeltaTime) {
    at = glm::clamp(at + glm::vec2(step(rng), step(rng)), glm::vec2(0.01f), glm::vec2(0.99f));
    d.MoveTo(finger, at);
    co_await NextFrame();
  }
  d.Up(finger);
}

Routine Monkey(Driver& d) {
  World& world = d.GetWorld();
  std::mt19937_64 rng(d.seed);
  std::uniform_real_distribution<float> unit(0, 1);
  d.StartRoutine(Watch(d));
  int fingers = 0;
  while (world.time.unscaledTime < kPlaySeconds && !d.Finished()) {
    d.frameSeconds = 0.005f + 0.245f * unit(rng);
    const float pick = unit(rng);
    if (pick < 0.30f) {  // a button on the screen, as a player aims for them
      const std::vector<Button*> buttons = PressableButtons(world);
      const glm::vec2 at = buttons.empty() ? glm::vec2(0.5f) : ShareOf(world, buttons[rng() % buttons.size()]->Owner());
      if (!buttons.empty() && !OnExit(world, at)) co_await d.StartRoutine(d.Tap(at));
    } else if (pick < 0.50f) {
      co_await d.StartRoutine(d.Tap(Anywhere(world, rng)));
    } else if (pick < 0.80f) {  // a drag, often with a second finger on the other side
      const float seconds = 0.2f + 1.5f * unit(rng);
      const int first = 10 + fingers++ % 5;
      d.StartRoutine(Drag(d, first, {0.05f + 0.4f * unit(rng), 0.3f + 0.65f * unit(rng)}, seconds, rng()));
      if (unit(rng) < 0.5f)
        d.StartRoutine(Drag(d, first + 5, {0.55f + 0.4f * unit(rng), Anywhere(world, rng).y}, seconds, rng()));
      if (unit(rng) < 0.3f) d.StartRoutine(d.Tap(Anywhere(world, rng)));
      co_await RealSeconds(seconds + 0.05f);
    } else if (pick < 0.82f) {
      d.backgroundSeconds = 0.5f + 3 * unit(rng);
      co_await NextFrame();
    } else {
      co_await RealSeconds(0.1f + 1.5f * unit(rng));  // hands off for a moment
    }
  }
  if (d.Finished()) co_return;
  d.frameSeconds = 1.0f / 30;
  co_await RealSeconds(0.5);  // fingers still down are lifted by their drags
  d.Shot("played");
  bool home = false;
  co_await d.StartRoutine(ReachMenu(d, kMenuSeconds, &home));
  if (home) d.Succeed();
}

const RegisterScript kMonkey([] {
  Script s{"monkey", "forest", "played at random for ten minutes and went back to the menu", 1e9f, Monkey};
  s.anyMode = true;
  s.prepare = Prepare;
  return s;
}());

}  // namespace
}  // namespace emberwood::autoplay
