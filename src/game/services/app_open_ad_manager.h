#pragma once
#include <memory>
#include <optional>

#include "sdk/mobile_ads.h"

namespace ember {
class World;
}

/// The app-open ad: loaded through three identifier tiers in turn, good for
/// four hours, shown on return to the game. One per world, made on first use.
class AppOpenAdManager {
 public:
  static constexpr double kExpirySeconds = 4 * 60 * 60;

  static AppOpenAdManager& Instance(ember::World& world);
  /// The manager of the world the ads controller attached, for the controller's own calls.
  static AppOpenAdManager& Instance();
  /// Drops the manager of a world whose ads go (while its services still stand).
  static void Release(ember::World& world);

  std::unique_ptr<ember::sdk::AppOpenAd> ad;
  std::optional<double> loadTime;  // wall-clock seconds
  bool isShowingAd = false;
  int tierIndex = 1;
  bool showShowOpenAdOnOpen = false;  // show the next loaded ad at once (one-shot)
  static inline bool ConfigOpenApp = true;
  static inline bool ConfigResumeApp = true;

  void LoadAd() { LoadAOA(); }
  void LoadAOA();
  void ShowAdIfAvailable();
  bool IsAdAvailable() const;

 private:
  explicit AppOpenAdManager(ember::World& world) : world_(world) {}
  void Loaded(std::unique_ptr<ember::sdk::AppOpenAd> loaded);
  void DropAndReload();

  ember::World& world_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
