#pragma once
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "game/services/generic_singleton_class.h"

/// Starts the mobile ads service a moment after the game comes up, and tells
/// the banner controller and the app-open launcher once it is ready.
class AdmobInitlizationManager : public GenericSingletonClass<AdmobInitlizationManager> {
 public:
  using admobSDKInitializationAddition = ember::Event<>;
  /// Raised once, when the service reports its start complete.
  static inline admobSDKInitializationAddition admobSdkInitializationAddition;
  static inline bool initialized = false;  // the event has been raised in this run

  void Start() override;

 private:
  ember::Routine Initialize();
};
