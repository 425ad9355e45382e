/*
 * Checks how the hub equips axes, guns, light and meat, unlocks items by watched ads and keeps
 * ammunition. Each test or table case builds its own RigScene, seeds stored keys or remote
 * targets, and then calls the hub method behind a button. The hub and the hands share the stored
 * keys, such as "Axe", "Gun" and the ad counters, so a test checks both the key and the model
 * shown. Raising and lowering take time, so tests step the world between presses.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "support/rig_scene.h"

namespace ember::test {
namespace {

// An empty Ref counts as not shown, so a slot that was not filled gives a failed check instead of
// a null access.
bool Shown(const Ref<Object>& o) { return o && o->ActiveSelf(); }
// True only with both lock overlays on. Its negation does not prove a slot open, because one
// overlay could remain, so the unlocking test checks each child by itself.
bool Locked(const std::vector<Ref<Object>>& slots, int i) {
  return slots[i]->Child(1)->ActiveSelf() && slots[i]->Child(2)->ActiveSelf();
}

TEST(Equipment, AFreshGunTableRefillsEmptyGunsAndTakesTheRemoteTargets) {
  RigScene s;
  s.prefs().SetInt("Gun1Ammo", 3);  // a gun with ammunition left keeps it
  // The two targets differ and land in different rows and fields, so a value written to the wrong
  // place would show.
  s.ads->ShotGunCount = 7;
  s.ads->Ak47AmmoCount = 9;
  s.hub->Gunstats[0].RewardToWatch = 4;  // the crafted gun's row is the scene's
  s.hub->InitializeGunsData();
  const auto& rows = s.hub->Gunstats;
  EXPECT_EQ(rows[0].CurrentAmmo, rows[0].BasicAmmo);
  // No count is stored for gun 0, so it is refilled, and the refill has to reach the store as well
  // as the table.
  EXPECT_EQ(s.prefs().GetInt("Gun0Ammo"), rows[0].BasicAmmo);
  EXPECT_EQ(rows[1].CurrentAmmo, 3);
  EXPECT_EQ(rows[1].RewardToWatch, 7);
  EXPECT_EQ(rows[3].TotalAmmoRewardedAds, 9);
  EXPECT_EQ(rows[0].RewardToWatch, 4);
  // The rig takes the selected models; axe 0 is in use on a first game.
  EXPECT_EQ(s.hands().axe, s.hands().Axes[0]);
  EXPECT_EQ(s.hands().HandWithGun, s.hands().Guns[0]);
}

TEST(Equipment, StoredIndexesOutsideTheListsAreBroughtIntoRange) {
  RigScene s;
  s.prefs().SetInt("Axe", 99);
  s.prefs().SetInt("Gun", -3);
  // Called by hand so that the indexes just stored are read: 99 ends at the last axe and -3 at the
  // first gun.
  s.hands().Start();
  EXPECT_EQ(s.hands().axe, s.hands().Axes.back());
  EXPECT_EQ(s.hands().HandWithGun, s.hands().Guns.front());
}

TEST(Equipment, TheViewThatReachesTheAxeTargetUnlocksSelectsAndRaisesIt) {
  RigScene s;
  s.ads->AxeCount = 3;
  // Has to follow the change of target, so that the counters are written against 3.
  s.hub->RewardedCountForInventory();
  for (int view = 1; view <= 2; ++view) {
    s.hub->GiveAxe(2);
    EXPECT_EQ(s.hub->AxeRewardedCounters[2]->text, fmt::format("{}/3", view));
    EXPECT_TRUE(Locked(s.hub->AxeInventory, 2));
    EXPECT_EQ(s.prefs().GetInt("Axe"), 0);
  }
  EXPECT_FALSE(Shown(s.hands().axe));
  // The third view meets the target of 3, and this one call unlocks the slot, stores the axe as
  // owned and selected, and raises it.
  s.hub->GiveAxe(2);
  EXPECT_EQ(s.hub->AxeRewardedCounters[2]->text, "3/3");
  EXPECT_FALSE(s.hub->AxeInventory[2]->Child(1)->ActiveSelf());
  EXPECT_FALSE(s.hub->AxeInventory[2]->Child(2)->ActiveSelf());
  EXPECT_EQ(s.prefs().GetInt("Axe"), 2);
  EXPECT_EQ(s.prefs().GetInt("Axe2"), 1);
  EXPECT_EQ(s.hands().axe, s.hands().Axes[2]);
  EXPECT_TRUE(Shown(s.hands().Axes[2]));
  EXPECT_FALSE(Shown(s.hands().Axes[0]));
}

TEST(Equipment, SlotButtons) {
  struct Case {
    const char* name;
    bool gun;
    int slot;
    // A plain function pointer, so the lambdas in the table can capture nothing and must work
    // through the scene they are given.
    void (*arrange)(RigScene&);
    bool selects;  // the slot's item becomes the one in use
    bool asksAd;   // a rewarded request toward it is pending
    bool error;    // the must-craft-first notice shows
  };
  const Case cases[] = {
      {"owned crafted axe", false, 1, [](RigScene& s) { s.prefs().SetInt("Axe1", 1); }, true, false, false},
      {"uncrafted axe", false, 1, [](RigScene&) {}, false, false, true},
      {"rewarded axe short of its target", false, 3, [](RigScene& s) { s.prefs().SetInt("AxeAdCount3", 1); }, false,
       true, false},
      {"rewarded axe whose target was lowered", false, 3,
       [](RigScene& s) {
         s.prefs().SetInt("AxeAdCount3", 1);
         // One view is stored and the target drops to 1, so the press itself finds 1 of 1 reached
         // and selects without another ad.
         s.ads->AxeCount = 1;
       },
       true, false, false},
      {"owned gun", true, 2,
       [](RigScene& s) {
         s.prefs().SetInt("Gun2", 1);
         s.prefs().SetInt("GunAdCount2", 9);
       },
       true, false, false},
      {"rewarded gun short of its target", true, 4, [](RigScene&) {}, false, true, false},
      {"rewarded gun whose target was lowered", true, 4,
       [](RigScene& s) {
         s.prefs().SetInt("GunAdCount4", 2);
         s.hub->Gunstats[4].RewardToWatch = 2;
       },
       true, false, false},
      {"crafted gun not yet made", true, 0, [](RigScene&) {}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built inside the loop so that keys stored by one case cannot reach the next.
    RigScene s;
    c.arrange(s);
    const std::string counter = fmt::format("{}AdCount{}", c.gun ? "Gun" : "Axe", c.slot);
    // Read before the press, to compare with the count after it.
    const int views = s.prefs().GetInt(counter);
    if (c.gun)
      s.hub->EquipGunByBtn(c.slot);
    else
      s.hub->EquipAxeWithBtn(c.slot);
    const auto& models = c.gun ? s.hands().Guns : s.hands().Axes;
    const Ref<Object>& inUse = c.gun ? s.hands().HandWithGun : s.hands().axe;
    // Selecting needs both the right model in the hand's field and that model visible; if either
    // fails, the slot counts as not selected.
    EXPECT_EQ(inUse == models[c.slot] && Shown(models[c.slot]), c.selects);
    EXPECT_EQ(s.prefs().GetInt(c.gun ? "Gun" : "Axe"), c.selects ? c.slot : 0);
    EXPECT_EQ(s.hub->rewardedBtnClicked, c.asksAd);
    if (c.asksAd) {
      EXPECT_TRUE(c.gun ? s.hub->GunAd : s.hub->AxeAd);
      EXPECT_EQ(s.hub->CurrentRewardIdx, c.slot);
    }

    // The notice belongs to axes: the unmade gun in the last case is refused without it.
    EXPECT_EQ(Shown(s.hub->Axecrafterror), c.error);
    EXPECT_EQ(s.prefs().GetInt(counter), views);  // a slot never counts a view
    if (c.gun && c.selects) {
      EXPECT_EQ(s.hub->CurrentGunInHand, c.slot);
    }
  }
}

TEST(Equipment, RaisingShowsAtOnceAndLoweringTakesEightTenths) {
  RigScene s;
  GameManager& hub = *s.hub;
  hub.EquipAxeToggle();
  EXPECT_TRUE(Shown(s.hands().axe));
  EXPECT_FALSE(Shown(hub.ItemsList));
  // The item bar comes back about a second after raising: still hidden at 0.9 s, shown at 1.05 s.
  s.t.Advance(0.9f);
  EXPECT_FALSE(Shown(hub.ItemsList));
  s.t.Advance(0.15f);
  EXPECT_TRUE(Shown(hub.ItemsList));
  EXPECT_TRUE(Shown(hub.AttackButton));
  EXPECT_TRUE(Shown(hub.AxeChangeBtn));

  hub.EquipAxeToggle();
  EXPECT_FALSE(Shown(hub.AttackButton));
  // The animator needs a frame to enter the state that the toggle asked for.
  s.t.Frames(1);
  EXPECT_TRUE(s.hands().axe->GetComponent<Animator>()->CurrentState().IsName("Lower"));
  s.t.Advance(0.7f);
  EXPECT_TRUE(Shown(s.hands().axe));
  // The frame above and 0.7 s stay below 0.8 s; another 0.15 s goes past it, and the axe is
  // hidden.
  s.t.Advance(0.15f);
  EXPECT_FALSE(Shown(s.hands().axe));
  EXPECT_TRUE(Shown(hub.ItemsList));
}

TEST(Equipment, TheMeatShowsItsCookedLookOnlyWhenCooked) {
  for (int cooked : {0, 1}) {
    RigScene s;
    s.prefs().SetInt("CookedMeat", cooked);
    s.hub->EquipFlesh();
    EXPECT_TRUE(Shown(s.hands().HandWithFlesh));
    EXPECT_EQ(Shown(s.hands().CookedFleshInHand), cooked == 1);
    EXPECT_EQ(Shown(s.hands().RawFleshInHand), cooked == 0);
  }
}

TEST(Equipment, OneItemInHandAtATime) {
  RigScene s;
  s.hub->EquipAxeToggle();
  // Lets the raising finish, so that the switch starts from an axe fully in hand.
  s.t.Advance(1.1f);
  s.hub->EquipLight();
  EXPECT_TRUE(Shown(s.hands().HandWithFlashLight));
  // Checked with no time stepped: switching items hides the old one at once, without the 0.8 s of
  // a plain lowering.
  EXPECT_FALSE(Shown(s.hands().axe));
  s.t.Advance(1.1f);
  EXPECT_TRUE(Shown(s.hub->LightOnOffBtn));
  Object* lamp = s.hands().HandWithFlashLight->FindChild("Pivot/Lamp");
  ASSERT_NE(lamp, nullptr);
  // The lamp's first state is not assumed; the button only has to flip it.
  const bool was = lamp->ActiveSelf();
  s.hub->TurnOnLight();
  EXPECT_NE(lamp->ActiveSelf(), was);
}

TEST(Equipment, TheBulletCounterShowsTheGunAskedForEvenIfAnotherIsInHand) {
  RigScene s;
  s.prefs().SetInt("Gun3Ammo", 17);
  // Gun 0 is in hand while gun 3 is asked for, so a counter that followed the hand would not read
  // 17.
  s.hub->CurrentGunInHand = 0;
  s.hub->UpdateBulletCounter(3);
  EXPECT_EQ(s.hub->TotalBullets, 17);
  EXPECT_EQ(s.hub->TotalBulletstext->text, "17");
  s.hub->AddBullets(3);
  EXPECT_EQ(s.prefs().GetInt("Gun3Ammo"), 17 + s.hub->Gunstats[3].AmmowOnPurchase);
}

}  // namespace
}  // namespace ember::test
