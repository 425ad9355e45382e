#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include "content/modes.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/game_level.h"
#include "game/levelmodes/paint_coverage.h"
#include "kits/firstperson/hand.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/inventory_item.h"
#include "kits/firstperson/put_back_place.h"
#include "support/test_world.h"

namespace ember {
namespace {

/// Job 2 or 3 of the garage, built as the menu starts it.
struct Workshop {
  test::TestWorld t;
  explicit Workshop(int job) {
    t->Get<Prefs>().SetInt("CurrentLevel", job - 1);
    EXPECT_TRUE(content::InstallMode(t.world(), "garage"));
    t->LoadSceneNow(t->scenes.IndexOf("GamePlay"));
    t.Frames(3, 0.05f);
  }
  GameLevel& level() { return *GameManager::Instance->CurreentLevel; }
  Object& Get(const char* path) {
    Object* o = t->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  static bool Offered(const Ref<Object>& o) { return o && o->GetComponent<Collider>()->Enabled(); }
  /// What a player's use does once the aim offers the object.
  void Use(Object& o) {
    o.GetComponent<kits::Interactable>()->onInteract.Invoke(o);
    t.Frames(15, 0.02f);  // into the hand
  }
  Button& SprayButton() {
    for (Button* b : t->FindObjectsOfType<Button>(true))
      if (b->Owner().Name() == "SprayBtn") return *b;
    ADD_FAILURE() << "no spray button";
    return *t->FindObjectOfType<Button>();
  }
  bool SprayShown() { return SprayButton().Owner().ActiveInHierarchy(); }
  PaintCoverage& CoverageOf(const Ref<Object>& tool) {
    for (PaintCoverage* c : t->FindObjectsOfType<PaintCoverage>())
      if (c->nozzle && c->nozzle->Parent() == tool.Get()) return *c;
    ADD_FAILURE() << "no coverage for " << tool->Name();
    return *t->FindObjectOfType<PaintCoverage>();
  }
  /// Holds the spray and points the tool's nozzle at each of `spots` from half
  /// a metre out in turn, as a player sweeping the car does.
  void SprayOver(PaintCoverage& c, const std::vector<Ref<Object>>& spots) {
    SprayButton().onPress.Invoke();
    for (const Ref<Object>& spot : spots) {
      const glm::vec3 out = spot->transform.Up();
      c.nozzle->transform.SetPositionAndRotation(spot->transform.Position() + out * 0.5f,
                                                 glm::rotation(glm::vec3(0, 0, 1), -out));
      t.Frames(2, 0.02f);
    }
    SprayButton().onRelease.Invoke();
    t.Frames(1, 0.02f);
  }
};

// Job 2 as a player may go at it: the tools wait their turn, the spray does
// nothing until the tool is in hand, letting go and walking off loses nothing,
// the grinder goes back on the bench, and the paint coverage wins the job.
TEST(GaragePaintJob, GrindingComesFirstAndAFullCoatWinsJobTwo) {
  Workshop w(2);
  GameLevel& level = w.level();
  ASSERT_EQ(level.LevelNo, 2);
  EXPECT_FALSE(Workshop::Offered(level.Grinder));
  EXPECT_FALSE(Workshop::Offered(level.PaintMachine));
  EXPECT_FALSE(w.SprayShown());

  // In through the door.
  GameManager::Instance->Player->transform.SetPosition(w.Get("Level2/WorkCar").transform.Position() +
                                                       glm::vec3(2, 0, -3));
  w.t.Frames(2);
  EXPECT_EQ(level.ObjectiveCount, 1);
  EXPECT_TRUE(Workshop::Offered(level.Grinder));
  EXPECT_FALSE(Workshop::Offered(level.PaintMachine));  // no painting over the rust

  PaintCoverage& rust = w.CoverageOf(level.Grinder);
  PaintCoverage& paint = w.CoverageOf(level.PaintMachine);
  ASSERT_GT(rust.spots.size(), 10u);
  w.Use(*level.Grinder);
  EXPECT_NE(level.Grinder->Parent(), nullptr);  // in the hand
  ASSERT_TRUE(w.SprayShown());
  EXPECT_FALSE(Workshop::Offered(level.Grinder));

  // Half the rust, then the button let go and a walk away: the grinder stays in
  // hand and what was ground stays ground.
  const size_t half = rust.spots.size() / 2;
  w.SprayOver(rust, {rust.spots.begin(), rust.spots.begin() + static_cast<long>(half)});
  const float ground = rust.Coverage();
  EXPECT_GE(ground, static_cast<float>(half) / static_cast<float>(rust.spots.size()));
  EXPECT_LT(ground, 1);
  EXPECT_EQ(paint.Coverage(), 0);  // the grinder lays no paint
  GameManager::Instance->Player->transform.SetPosition({24, 1, 0});
  w.t.Advance(2);
  EXPECT_NE(level.Grinder->Parent(), nullptr);
  EXPECT_EQ(rust.Coverage(), ground);
  w.SprayOver(rust, rust.spots);
  EXPECT_EQ(rust.Coverage(), 1);
  w.t.Advance(0.5f);
  EXPECT_EQ(level.Grinder->Parent(), nullptr);  // back on the bench
  EXPECT_FALSE(w.SprayShown());
  EXPECT_TRUE(Workshop::Offered(level.PaintMachine));
  EXPECT_FALSE(level.IsWin);

  w.Use(*level.PaintMachine);
  ASSERT_TRUE(w.SprayShown());
  w.SprayOver(paint, paint.spots);
  EXPECT_EQ(level.paintFiller->fillAmount, 1);
  EXPECT_TRUE(level.IsWin);
  w.t.Advance(2.5f, 0.05f);
  EXPECT_TRUE(GameManager::Instance->LevelCompletePnl->ActiveSelf());
}

// The grinder's motor is heard from the press of the button to its release,
// fading in and out, and not while the tool only sits in the hand.
TEST(GaragePaintJob, TheGrinderIsHeardOnlyWhileItRuns) {
  Workshop w(2);
  GameLevel& level = w.level();
  GameManager::Instance->Player->transform.SetPosition(w.Get("Level2/WorkCar").transform.Position() +
                                                       glm::vec3(2, 0, -3));
  w.t.Frames(2);
  w.Use(*level.Grinder);
  auto* motor = w.CoverageOf(level.Grinder).nozzle->GetComponent<AudioSource>();
  ASSERT_NE(motor, nullptr);
  ASSERT_TRUE(motor->clip);
  EXPECT_EQ(motor->clip->Name(), "GrinderLoop");
  w.t.Frames(5);
  EXPECT_FALSE(motor->IsPlaying());
  w.SprayButton().onPress.Invoke();
  w.t.Frames(1);
  EXPECT_TRUE(motor->IsPlaying());
  EXPECT_LT(motor->volume, 0.5f) << "it runs up, not on at full";
  w.t.Frames(10);
  EXPECT_EQ(motor->volume, 1);
  w.SprayButton().onRelease.Invoke();
  w.t.Advance(0.3f);
  EXPECT_FALSE(motor->IsPlaying());
}

// Job 3: the parts lie loose until the paint is on; each goes back to its own
// place only, a dropped one can be taken again, one on its shelf is no longer
// offered, and the last one in wins.
TEST(GaragePaintJob, PaintThenEveryPartOnItsShelfWinsJobThree) {
  Workshop w(3);
  GameLevel& level = w.level();
  ASSERT_EQ(level.LevelNo, 3);
  ASSERT_EQ(level.totalPutBback, static_cast<int>(level.Pickups.size()));
  EXPECT_TRUE(Workshop::Offered(level.PaintMachine));
  for (const Ref<Object>& part : level.Pickups) EXPECT_FALSE(Workshop::Offered(part)) << part->Name();

  w.Use(*level.PaintMachine);
  PaintCoverage& paint = w.CoverageOf(level.PaintMachine);
  w.SprayOver(paint, paint.spots);
  w.t.Frames(2);
  EXPECT_EQ(level.ObjectiveCount, 1);
  EXPECT_FALSE(level.PaintMachine->ActiveSelf());  // put away
  EXPECT_FALSE(w.SprayShown());

  kits::Hand& hand = *w.t->FindObjectOfType<kits::Hand>();
  auto item = [&](size_t i) -> kits::InventoryItem& { return *level.Pickups[i]->GetComponent<kits::InventoryItem>(); };
  for (const Ref<Object>& part : level.Pickups) EXPECT_TRUE(Workshop::Offered(part)) << part->Name();
  // The first part will not go in the second one's place; dropped, it is taken again.
  w.Use(*level.Pickups[0]);
  ASSERT_EQ(hand.Held(), &item(0));
  EXPECT_FALSE(hand.CanPutBack(*item(1).putBackPlace));
  EXPECT_TRUE(hand.Drop());
  w.t.Advance(1);
  EXPECT_TRUE(Workshop::Offered(level.Pickups[0]));
  for (size_t i = 0; i < level.Pickups.size(); ++i) {
    w.Use(*level.Pickups[i]);
    ASSERT_EQ(hand.Held(), &item(i));
    ASSERT_TRUE(hand.PutBack(*item(i).putBackPlace));
    w.t.Advance(1);
    EXPECT_TRUE(item(i).Docked());
    EXPECT_FALSE(level.Pickups[i]->GetComponent<kits::Interactable>()->IsActiveAndEnabled());
    EXPECT_EQ(level.ObjectiveCount, i + 1 == level.Pickups.size() ? 2 : 1);
  }
  w.t.Advance(2, 0.05f);
  EXPECT_TRUE(GameManager::Instance->LevelCompletePnl->ActiveSelf());
}

}  // namespace
}  // namespace ember
