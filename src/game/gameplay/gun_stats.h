#pragma once
#include <string>

/// One row of the gun table: the ammunition of a gun and what unlocks and
/// refills it. Rows come from the scene; the rewarded rows' targets are
/// replaced from remote values at start.
struct GunStats {
  int CurrentAmmo = 0;      // a copy of the ammunition key
  int BasicAmmo = 0;        // given back at start when the key reads 0
  int AmmowOnPurchase = 0;  // added by one bullets craft or one refill
  int RewardToWatch = 0;    // rewarded views that own the gun
  int CurrentRewardedWatched = 0;
  std::string RewardCountGetREMOTE;
  std::string AmmoPreff;     // the ammunition key
  std::string AmmoAd_Count;  // the key counting views toward the next refill
  std::string RewardedAmmoCountRemote;
  int TotalAmmoRewardedAds = 0;
  int CurrentAmoAdWatched = 0;
};
