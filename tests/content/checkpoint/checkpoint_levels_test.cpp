#include <gtest/gtest.h>

#include <fmt/format.h>

#include "content/checkpoint/levels.h"
#include "content/checkpoint/outbreak_plan.h"
#include "content/modes.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/ai_control.h"
#include "game/levelmodes/level_handler.h"
#include "sdk/local/banner_art.h"
#include "support/test_world.h"

namespace ember {
namespace {

/// A top-level object by name, shown or not.
Object* Root(World& world, std::string_view name) {
  for (Object* o : world.Roots())
    if (o->Name() == name) return o;
  return nullptr;
}

/// Builds "GamePlay" of the checkpoint mode with "CurrentLevel" at `stored`.
void LoadLevel(test::TestWorld& t, int stored) {
  t->Get<Prefs>().SetInt("CurrentLevel", stored);
  ASSERT_TRUE(content::InstallMode(t.world(), "checkpoint"));
  t->LoadSceneNow(t->scenes.IndexOf("GamePlay"));
  t.Frames(3, 0.05f);
}

int CountChildren(Object* group, const std::string& prefix) {
  int n = 0;
  if (group)
    for (Object* child : group->Children()) n += child->Name().starts_with(prefix);
  return n;
}

// Each level's place holds its own cast, standing on the ground where the
// level's table puts them, and the player where the level starts.
TEST(CheckpointLevels, EachLevelBuildsItsCastOnTheGround) {
  for (int level = 0; level < checkpoint::kLevelCount; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level + 1));
    test::TestWorld t;
    LoadLevel(t, level);
    const checkpoint::LevelRow& row = checkpoint::Level(level);
    EXPECT_EQ(CountChildren(t->Find("People"), "Person "), static_cast<int>(row.queue.size()));
    EXPECT_EQ(CountChildren(t->Find("People"), "Wounded "), static_cast<int>(row.wounded.size()));
    Object* zombies = Root(t.world(), "Zombies");
    ASSERT_NE(zombies, nullptr);
    ASSERT_EQ(CountChildren(zombies, "Zombie "), static_cast<int>(row.zombies.size()));
    zombies->SetActive(true);
    t.Advance(1, 0.05f);
    for (size_t i = 0; i < row.zombies.size(); ++i) {
      const Object& z = *zombies->Children()[i];
      const glm::vec3 p = z.transform.Position();
      EXPECT_NEAR(p.y, checkpoint::OnGround({row.zombies[i].x, row.zombies[i].y}).y, 0.05f) << z.Name();
      EXPECT_EQ(z.tag, "Enemy");
    }
    const glm::vec3 player = Root(t.world(), "Player")->transform.Position();
    EXPECT_LT(glm::distance(glm::vec2(player.x, player.z), row.start), 0.5f);
    EXPECT_EQ(Root(t.world(), "CarCamera") != nullptr, row.car);
  }
}

// The scene builds the level the menu stored, and the last one after the last was won (-1).
TEST(CheckpointLevels, TheSceneBuildsTheStoredLevel) {
  struct Case {
    int stored;
    int played;
  };
  for (const Case c : {Case{-1, 6}, Case{2, 2}}) {
    SCOPED_TRACE(c.stored);
    test::TestWorld t;
    LoadLevel(t, c.stored);
    const glm::vec3 player = Root(t.world(), "Player")->transform.Position();
    EXPECT_LT(glm::distance(glm::vec2(player.x, player.z), checkpoint::Level(c.played).start), 0.5f);
  }
}

// A person let through or taken away is led off by an escort, so the spot
// at the desk is free for the next one.
TEST(CheckpointLevels, TheEscortLeadsEachJudgedPersonAwayFromTheDesk) {
  for (bool save : {true, false}) {
    SCOPED_TRACE(save ? "let through" : "taken away");
    test::TestWorld t;
    LoadLevel(t, 2);
    GameManager& hub = *GameManager::Instance;
    t.Advance(1, 0.05f);
    hub.CallPerson();
    t.Advance(10, 0.05f);
    Ref<AiControl> person = hub.CLevel->CurrentAi;
    ASSERT_TRUE(person);
    const glm::vec3 desk = person->Owner().transform.Position();
    save ? hub.SavePath() : hub.KillPath();
    t.Advance(8, 0.05f);
    EXPECT_TRUE(person->IsFollowing() || person->IsDead());
    EXPECT_GT(glm::distance(person->Owner().transform.Position(), desk), 4.0f);
  }
}

// What a level shows at one time keeps apart and clear of the top banner,
// from 4:3 to 21:9: the talk, the rules or counters, the coins and the
// buttons of the right thumb.
TEST(CheckpointLevels, TheHudKeepsApartAndClearOfTheBannerOnEveryScreen) {
  struct Case {
    int level;
    std::vector<std::string> shown;  // canvas/child paths
  };
  const Case cases[] = {
      {1,
       {"PlayerUiCanvas/Talk 1", "PlayerUiCanvas/Rules", "PlayerUiCanvas/Coins", "PlayerUiCanvas/TempBtn",
        "PlayerUiCanvas/UseBtn", "PlayerUiCanvas/ThrowButton", "PlayerUiCanvas/DecisionBtn",
        "PlayerUiCanvas/HalfInfected", "PlayerUiCanvas/HalfInfected/MedicalDecision"}},
      {4,
       {"PlayerUiCanvas/Talk 0", "PlayerUiCanvas/KillCounter", "PlayerUiCanvas/Coins", "LevelPanels/Timer",
        "PlayerUiCanvas/FireBtn", "PlayerUiCanvas/ThrowButton"}},
  };
  const sdk::BannerPlacement top = sdk::PlaceBanner(sdk::AdSize::Banner(), sdk::AdPosition::Top);
  for (glm::vec2 screen : {glm::vec2(1440, 1080), glm::vec2(1920, 1080), glm::vec2(2520, 1080)})
    for (const Case& c : cases) {
      const std::string where = fmt::format("level {} at {}x{}", c.level + 1, screen.x, screen.y);
      SCOPED_TRACE(where);
      test::TestWorld t;
      t->Get<Input>().SetScreenSize(screen);
      LoadLevel(t, c.level);
      std::vector<std::pair<std::string, UiRect*>> boxes;
      for (const std::string& path : c.shown) {
        const size_t slash = path.find('/');
        Object* canvas = Root(t.world(), path.substr(0, slash));
        Object* shown = canvas ? canvas->FindChild(path.substr(slash + 1)) : nullptr;
        ASSERT_NE(shown, nullptr) << path;
        shown->SetActive(true);
        boxes.emplace_back(path, shown->GetComponent<UiRect>());
      }
      t.Frames(2, 0.05f);
      const float scale = screen.y / 1080;
      const ScreenRect banner{{screen.x / 2 - top.size.x * scale / 2, 0},
                              {screen.x / 2 + top.size.x * scale / 2, (top.offset.y + top.size.y) * scale}};
      for (size_t i = 0; i < boxes.size(); ++i) {
        const ScreenRect r = boxes[i].second->DrawnRect();
        EXPECT_TRUE(r.Inside({{0, 0}, screen})) << boxes[i].first;
        EXPECT_FALSE(r.Overlaps(banner)) << boxes[i].first << " under the banner";
        for (size_t j = i + 1; j < boxes.size(); ++j) {
          if (boxes[j].first.starts_with(boxes[i].first + "/")) continue;  // a badge on its own panel
          EXPECT_FALSE(r.Overlaps(boxes[j].second->DrawnRect())) << boxes[i].first << " / " << boxes[j].first;
        }
      }
    }
}

}  // namespace
}  // namespace ember
