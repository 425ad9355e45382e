#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "sdk/consent.h"

namespace GpAppTrackingg {

enum class CmpShiftType { SCENE = 0, PREFAB = 1 };

/// The first scene's consent step: asks the player (when their region needs
/// it), starts the mobile ads service when ads may be requested, hands the
/// answer to the mediation and moves on once, to the next scene in the build.
class GoogleAppTracking : public ember::Component {
 public:
  bool shouldShowAOAOnCMP = false;
  bool shouldSkipOnFirstSession = false;
  ember::sdk::DebugGeography debugGeography = ember::sdk::DebugGeography::Disabled;
  ember::Event<> OnConsentSucess;
  ember::Event<> OnConsentFail;
  bool shouldAutoShift = false;
  float waitForSeconds = 20;
  CmpShiftType flowType = CmpShiftType::SCENE;
  std::string flowPrefab;
  std::vector<std::string> TEST_DEVICE_IDS{"SIMULATOR", "5d1c7e0a9f3b4c26e8a1d0b7f42c9e63"};
  bool hasCalledSceneShift = false;
  /// Mobile ads start: none = not started (or failed), false = started, true = complete.
  static inline std::optional<bool> _isInitialized;

  void Start() override;
  bool CanRequestAds() const;
  void GatherConsent(const std::function<void(std::string error)>& done);

 private:
  void ConsentGathered(const std::string& error);
  void InitializeAds();
  void switchToPluginScene();
  ember::sdk::ConsentManager& Consent() const;
};

/// Whether the tracking question was answered; nothing asks it on this platform.
struct GoogleAppTrackingConstants {
  static void setAppTracking(ember::World& world, bool target);
  static bool hasShownGpAppTrackiing(ember::World& world);
};

/// The tracking-permission prompt of other platforms; nothing to ask here.
class AppTrackingTransparencyExample : public ember::Component {
 public:
  void appTracking(const std::string&) {}
};

}  // namespace GpAppTrackingg
