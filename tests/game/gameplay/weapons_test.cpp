/*
 * Fires and swings weapons through the hub's attack button and checks the damage that reaches an
 * animal placed straight ahead. HoldGun or the axe toggle has to ready a weapon first. Shots then
 * spend the bullets kept in prefs under a key built from the gun's index, while a WoundLog
 * collects the damage of the hits. Single attacks use AttackButtonClick; held fire goes through
 * the pointer calls of the Shooting component on the same button.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/trail_renderer.h"
#include "engine/ui/button.h"
#include "game/gameplay/attacks_functions.h"
#include "game/gameplay/enemy_dmg.h"
#include "game/gameplay/shooting.h"
#include "support/rig_scene.h"

namespace ember::test {
namespace {

/// Selects gun `index` with `ammo` bullets and raises it.
void HoldGun(RigScene& s, int index, int ammo) {
  // Both keys come from the index: gun 3 uses Gun3 and Gun3Ammo. They are written before the gun
  // is equipped.
  s.prefs().SetInt(fmt::format("Gun{}", index), 1);
  s.prefs().SetInt(fmt::format("Gun{}Ammo", index), ammo);
  s.hub->Gunstats[index].RewardToWatch = 0;
  s.hub->EquipGunByBtn(index);
  // Raising takes about a second, so the gun is ready on return. The whole world has moved on by
  // 1.1 s as well.
  s.t.Advance(1.1f);
}

int Ammo(RigScene& s, int index) { return s.prefs().GetInt(fmt::format("Gun{}Ammo", index)); }
bool Interactable(const Ref<Object>& button) { return button->GetComponent<Button>()->interactable; }
size_t Trails(RigScene& s) { return s.t->FindObjectsOfType<TrailRenderer>().size(); }

TEST(Weapons, APistolShotHitsWithinItsRangeAndItsTrailFliesTheFullRangeOnAMiss) {
  // One distance on each side of the pistol's 100 m range.
  for (float distance : {40.0f, 101.0f}) {
    SCOPED_TRACE(distance);
    RigScene s;
    WoundLog& rabbit = s.Animal(distance);
    HoldGun(s, 0, 5);
    s.hub->AttackButtonClick();
    EXPECT_EQ(rabbit.hits, distance < 100 ? std::vector<float>{100} : std::vector<float>{});
    EXPECT_EQ(Ammo(s, 0), 4);
    EXPECT_EQ(s.hub->TotalBullets, 4);
    ASSERT_EQ(Trails(s), 1u);
    // The reference turns false once the trail is destroyed, and the loop below stops on that.
    Ref<Object> trail = s.t->FindObjectsOfType<TrailRenderer>()[0]->Owner();
    // A trail flies 100 m a second to its end, fades, and is gone.
    float flown = 0;
    // 80 frames of 0.02 s make 1.6 s: one second for the longest flight of 100 m and the rest for
    // the fade. The position is read before each frame, so flown keeps the last place where the
    // trail was seen.
    for (int frame = 0; frame < 80 && trail; ++frame) {
      flown = glm::length(trail->transform.Position() - glm::vec3(0, 1.62f, 0));
      s.t.Frames(1, 0.02f);
    }
    EXPECT_NEAR(flown, distance < 100 ? distance - 0.3f : 100, 1.0f);  // the muzzle sits ahead of the eye
    EXPECT_EQ(Trails(s), 0u);                                          // faded and gone
  }
}

TEST(Weapons, AShotgunBlastSpendsABulletARayAndStopsAtZero) {
  struct Case {
    int ammo;
    std::vector<float> hits;
    int left;
  };
  // A blast is two rays of 60 damage that cost a bullet each. 5 bullets pay for both and leave 3,
  // a single bullet pays for one ray, and none pays for nothing.
  for (const Case& c : {Case{5, {60, 60}, 3}, Case{1, {60}, 0}, Case{0, {}, 0}}) {
    SCOPED_TRACE(c.ammo);
    RigScene s;
    // A box 1.2 m wide at 8 m is large enough to catch both rays.
    WoundLog& wolf = s.Animal(8, AIType::Wolf, glm::vec3(1.2f));
    HoldGun(s, 1, c.ammo);
    s.hub->AttackButtonClick();
    EXPECT_EQ(wolf.hits, c.hits);
    EXPECT_EQ(Ammo(s, 1), c.left);
  }
}

TEST(Weapons, TheGunInHandDecidesWhetherARayFires) {
  RigScene s;
  WoundLog& rabbit = s.Animal(10);
  HoldGun(s, 0, 0);
  s.prefs().SetInt("Gun3Ammo", 20);
  s.hub->UpdateBulletCounter(3);  // the HUD shows another gun's full count
  ASSERT_EQ(s.hub->TotalBullets, 20);
  s.hub->AttackButtonClick();
  // Had the shot gone by TotalBullets, the 20 on the display would have let it fire.
  EXPECT_TRUE(rabbit.hits.empty());
  EXPECT_EQ(Ammo(s, 0), 0);
  EXPECT_EQ(Ammo(s, 3), 20);
}

TEST(Weapons, HoldingTheAk47FiresTenRaysASecondAndKeepsItsAnimationUntilReleased) {
  RigScene s;
  WoundLog& rabbit = s.Animal(15);
  // At ten rays a second 12 bullets last about 1.2 s: some ten are gone after the first second,
  // and all of them by 1.5 s.
  HoldGun(s, 3, 12);
  Shooting& trigger = *s.hub->AttackButton->GetComponent<Shooting>();
  trigger.OnPointerDown();
  s.t.Advance(1.0f, 0.01f);
  EXPECT_NEAR(static_cast<float>(rabbit.hits.size()), 10, 1);
  for (float hit : rabbit.hits) EXPECT_EQ(hit, 100);
  s.t.Advance(0.5f, 0.01f);
  EXPECT_EQ(Ammo(s, 3), 0);
  EXPECT_EQ(rabbit.hits.size(), 12u);
  Animator& gun = *s.hands().HandWithGun->GetComponent<Animator>();
  EXPECT_TRUE(gun.GetBool("Shooting"));  // out of bullets, still held
  trigger.OnPointerUp();
  s.t.Frames(2);
  EXPECT_FALSE(gun.GetBool("Shooting"));
}

TEST(Weapons, TheAttackButtonCoolsDownAfterASwingOrASingleShot) {
  struct Case {
    bool gun;
    float cooldown;
  };
  for (const Case& c : {Case{false, 0.7f}, Case{true, 0.5f}}) {
    SCOPED_TRACE(c.gun ? "shot" : "swing");
    RigScene s;
    if (c.gun) {
      HoldGun(s, 0, 5);
    } else {
      s.hub->EquipAxeToggle();
      s.t.Advance(1.1f);
    }
    s.hub->AttackButtonClick();
    EXPECT_FALSE(Interactable(s.hub->AttackButton));
    // For the swing this is 0.6 s after the click, still inside its 0.7 s; the next 0.15 s bring
    // it to 0.75 s, just past.
    s.t.Advance(c.cooldown - 0.1f);
    EXPECT_FALSE(Interactable(s.hub->AttackButton));
    s.t.Advance(0.15f);
    EXPECT_TRUE(Interactable(s.hub->AttackButton));
  }
}

TEST(Weapons, TheAxeBladeHitsOnlyDuringTheSwing) {
  RigScene s;
  WoundLog& rabbit = s.Animal(0.9f, AIType::Rabbit, glm::vec3(0.5f, 1.2f, 0.3f));
  s.hub->EquipAxeToggle();
  s.t.Advance(1.1f);
  // The damaging collider sits on a child of the axe and is off at rest, so merely holding the axe
  // near an animal does no harm.
  Collider& blade = *s.hands().axe->GetComponentInChildren<EnemyDmg>()->GetComponent<Collider>();
  EXPECT_FALSE(blade.Enabled());
  EXPECT_TRUE(rabbit.hits.empty());  // the raised axe rests clear of it
  s.hub->AttackButtonClick();
  bool wasOn = false;
  for (int i = 0; i < 40; ++i) {
    s.t.Frames(1);
    // Keeps the fact that the blade was on in some frame, since it is off again before the loop
    // ends.
    wasOn = wasOn || blade.Enabled();
  }
  EXPECT_TRUE(wasOn);
  EXPECT_FALSE(blade.Enabled());
  // A whole swing leaves one wound of 50.
  EXPECT_EQ(rabbit.hits, std::vector<float>{50});
}

}  // namespace
}  // namespace ember::test
