#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

/// The ad break: "AD BREAK IN 3, 2, 1" half a second apart, then the
/// interstitial. The object removes itself five seconds after the request.
class ShowAd : public ember::Component {
 public:
  bool timerAdShowed = false;
  ember::Ref<ember::Text> showAdText;
  bool timerAd = false;  // started by the periodic timer (set right after creation)

  void OnEnable() override;
  void SHOWAD();

 private:
  ember::Routine Countdown();
};

/// The slower "Showing Ad in 3...." panel of the gameplay scene; asks the
/// facade for an ad break and switches itself off.
class AdLLoader : public ember::Component {
 public:
  ember::Ref<ember::Text> TimerForAd;

  void OnEnable() override;

 private:
  ember::Routine Countdown();
};
