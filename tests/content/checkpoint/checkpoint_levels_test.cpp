#include <gtest/gtest.h>

#include <fmt/format.h>

#include "content/checkpoint/levels.h"
#include "content/checkpoint/outbreak_plan.h"
#include "content/modes.h"
#include "engine/prefs/prefs.h"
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

}  // namespace
}  // namespace ember
