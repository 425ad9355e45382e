/*
 * Checks damage, healing, hunger, death and revival on a hub with a health HUD. HealthScene adds
 * the bars, the blood overlay, the revive panel and a spawn point, and the tests then deal damage
 * and step time. Healing, the hunger drain and the revive countdown run side by side on game time,
 * so the lengths of the waits are chosen to keep one from disturbing another.
 */
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gameplay/player_data.h"
#include "kits/firstperson/first_person_controller.h"
#include "support/hub_scene.h"

namespace ember {
namespace {

/// The hub scene with the health HUD: bars, overlay, revive panel and its ring,
/// number and ad button, and a look-controller on the player.
struct HealthScene {
  test::TestWorld& t;
  test::HubScene scene;
  GameManager& hub;

  explicit HealthScene(test::TestWorld& world)
      : t(world), scene(world, {.facade = false, .setup = Hud}), hub(scene.hub()) {}

  // Static, since it runs for scene's constructor before the hub member is bound.
  static void Hud(GameManager& hub) {
    World& w = hub.GetWorld();
    hub.HealthFiller = w.CreateObject("Health").AddComponent<Image>();
    hub.HungerFiller = w.CreateObject("Hunger").AddComponent<Image>();
    hub.Blood = w.CreateObject("Blood");
    hub.Blood->SetActive(false);
    hub.RevivePnl = w.CreateObject("RevivePnl");
    hub.RevivePnl->SetActive(false);
    hub.fillImage = w.CreateObject("Ring", hub.RevivePnl.Get()).AddComponent<Image>();
    hub.countdownText = w.CreateObject("Count", hub.RevivePnl.Get()).AddComponent<Text>();
    hub.ReviveWithAdBtn = w.CreateObject("Revive", hub.RevivePnl.Get());
    Object& spawn = w.CreateObject("Spawn");
    spawn.transform.SetPosition({4, 0, -6});
    // Turned by 90 degrees, so that a revive which forgot the facing would be noticed.
    spawn.transform.SetEulerAngles({0, 90, 0});
    hub.levelManager->PlayerPos.push_back(spawn);
    Object* player = w.Find("Player");
    hub.FpeGamemenu = player->AddComponent<kits::FirstPersonController>();
  }
};

TEST(Health, BitesHurtAndHealingFollowsTheStomach) {
  struct Case {
    float hunger;
    float stepSeconds;  // between regeneration steps
  };
  // The three steps fit 10 - hunger / 20 seconds: 5 at 100, 7.5 at 50 and 9 at 20. A case lasts 11
  // s plus its step, so at most 20 s.
  for (const Case& c : {Case{100, 5}, Case{50, 7.5f}, Case{20, 9}}) {
    SCOPED_TRACE(c.hunger);
    test::TestWorld t;
    HealthScene s(t);
    GameManager& hub = s.hub;
    hub.CurrentHunger = c.hunger;
    // Each case ends before the drain's first step, at 30 s.
    hub.SetPlayerDamage(10);
    // The second bite comes 1 s after the first, and the 5 s wait must count from it: at 5.9 s,
    // healing timed from the first bite would already show.
    t.Advance(1);
    hub.SetPlayerDamage(10);
    EXPECT_EQ(hub.CurrentHealth, 80);
    EXPECT_TRUE(hub.Blood->ActiveSelf());
    EXPECT_FLOAT_EQ(hub.HealthFiller->fillAmount, 0.8f);
    t.Advance(4.9f);
    EXPECT_EQ(hub.CurrentHealth, 80) << "no healing within 5 s of the last bite";
    // The first 5 points come about 5 s after the bite whatever the hunger; the step length from
    // the table applies from then on.
    t.Advance(0.2f);
    EXPECT_EQ(hub.CurrentHealth, 85);
    // Ends 0.1 s before the next step is due, and the 0.3 s after it goes past.
    t.Advance(c.stepSeconds - 0.2f);
    EXPECT_EQ(hub.CurrentHealth, 85);
    t.Advance(0.3f);
    EXPECT_EQ(hub.CurrentHealth, 90);
    // A bite in the middle of healing starts the wait again.
    hub.SetPlayerDamage(10);
    t.Advance(4.8f);
    EXPECT_EQ(hub.CurrentHealth, 80);
  }
}

TEST(Health, AnEmptyStomachStopsHealingAndOnlyThat) {
  test::TestWorld t;
  HealthScene s(t);
  s.hub.CurrentHunger = 0;
  s.hub.SetPlayerDamage(30);
  t.Advance(12);
  EXPECT_EQ(s.hub.CurrentHealth, 70);
  EXPECT_TRUE(t.Logged("You need food to heal!"));
  s.hub.IncreaseHunger(40);
  // Long enough for the waiting routine to notice the food, but shorter than a new 5 s wait.
  t.Advance(2.1f);
  EXPECT_EQ(s.hub.CurrentHealth, 75) << "food lets the waiting regeneration go on";
}

TEST(Health, HungerDrainsTenEveryThirtySecondsDownToZero) {
  test::TestWorld t;
  HealthScene s(t);
  t.Advance(29.9f, 0.1f);
  EXPECT_EQ(s.hub.CurrentHunger, 100);
  t.Advance(0.2f, 0.1f);
  EXPECT_EQ(s.hub.CurrentHunger, 90);
  EXPECT_FLOAT_EQ(s.hub.HungerFiller->fillAmount, 0.9f);
  // Ten more steps fall in these 300 s, and from 90 they would reach -10, so this also checks the
  // floor at zero.
  t.Advance(300, 0.1f);
  EXPECT_EQ(s.hub.CurrentHunger, 0);
  EXPECT_EQ(s.hub.CurrentHealth, 100) << "an empty stomach does no damage";
}

TEST(Health, DeathCountsDownAndTakesTheAdButtonAway) {
  test::TestWorld t;
  HealthScene s(t);
  GameManager& hub = s.hub;
  hub.SetPlayerDamage(60);
  // 120 damage in total against 100 health: the rest is dropped and health stops at 0.
  hub.SetPlayerDamage(60);
  EXPECT_EQ(hub.CurrentHealth, 0);
  EXPECT_TRUE(hub.IsDead);
  EXPECT_TRUE(t.Logged("Player is Dead!"));
  EXPECT_TRUE(hub.RevivePnl->ActiveSelf());
  EXPECT_TRUE(hub.FpeGamemenu->Frozen());
  std::vector<std::string> shown;
  // Keeps a text only when it differs from the last one, so the list shows the order of the
  // numbers and that none is skipped. The text is read before each frame, to catch the opening
  // "10".
  for (int i = 0; i < 12 * 50; ++i) {
    const std::string now = hub.countdownText->text;
    if (shown.empty() || shown.back() != now) shown.push_back(now);
    t.Frames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
  EXPECT_EQ(hub.fillImage->fillAmount, 0);
  EXPECT_FALSE(hub.ReviveWithAdBtn->ActiveSelf());

  // The dead take no damage and do not heal.
  hub.SetPlayerDamage(10);
  // Hidden by hand because the fatal bite had turned it on; a later hit must not bring it back.
  hub.Blood->SetActive(false);
  hub.SetPlayerDamage(10);
  EXPECT_FALSE(hub.Blood->ActiveSelf());
  t.Advance(10);
  EXPECT_EQ(hub.CurrentHealth, 0);
}

TEST(Health, TheShieldKeepsAllDamageOff) {
  test::TestWorld t;
  HealthScene s(t);
  s.hub.Shield = true;
  s.hub.SetPlayerDamage(500);
  EXPECT_EQ(s.hub.CurrentHealth, 100);
  EXPECT_FALSE(s.hub.IsDead);
}

TEST(Health, ARevivedPlayerStandsAtTheSpawnFullAndKeepsAStillStomach) {
  test::TestWorld t;
  HealthScene s(t);
  GameManager& hub = s.hub;
  hub.CurrentHunger = 20;
  hub.SetPlayerDamage(100);
  t.Advance(3);
  // Selects what the finished ad pays for; the call below then grants it.
  hub.Revive = true;
  hub.GiveRewardAfterAd(true);
  EXPECT_FALSE(hub.IsDead);
  EXPECT_EQ(hub.CurrentHealth, 100);
  EXPECT_EQ(hub.CurrentHunger, 100);
  EXPECT_FALSE(hub.RevivePnl->ActiveSelf());
  EXPECT_FALSE(hub.FpeGamemenu->Frozen());
  const Transform& player = hub.Player->transform;
  EXPECT_NEAR(glm::distance(player.Position(), glm::vec3(4, 0, -6)), 0, 1e-4f);
  // The remainder lies between -180 and 180, so a yaw of 450 or -270 counts as 90 too.
  EXPECT_NEAR(std::remainder(hub.FpeGamemenu->Yaw() - 90, 360.0f), 0, 0.01f) << "looking along the spawn's forward";

  // The countdown ran out after the revive: the ad button stays for the next death.
  t.Advance(8);
  EXPECT_TRUE(hub.ReviveWithAdBtn->ActiveSelf());
  // The drain rests until the next hurt.
  t.Advance(120, 0.1f);
  EXPECT_EQ(hub.CurrentHunger, 100);
  hub.SetPlayerDamage(5);
  t.Advance(30.1f, 0.1f);
  EXPECT_EQ(hub.CurrentHunger, 90);
}

}  // namespace
}  // namespace ember
