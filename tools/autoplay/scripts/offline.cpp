// From launch on a device with no network: refuses ads, still reaches the
// forest and plays; a rewarded request is answered with the no-connection
// notice at once, and the request does not stay open. Launched again with the
// network back, the next request brings up the ad and counts.
#include <fmt/format.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/services/my_ads_functions.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

Routine Offline(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await RealSeconds(1);
  d.Shot("consent-offline");
  // The consent service cannot be reached either; the form may never come.
  if (FindShown(world, "RefuseButton")) co_await d.StartRoutine(AnswerConsent(d, false, &ok));
  co_await d.StartRoutine(IntoTheGame(d, &ok));
  if (!ok) co_return;
  co_await Seconds(3);
  GameManager* hub = GameManager::Instance.Get();
  if (!hub || !hub->AxeToggleBtn) {
    d.Fail("no hub with its item bar");
    co_return;
  }
  d.Shot("forest-offline");

  // Plays: the axe comes into the hand.
  co_await d.StartRoutine(TapObject(d, hub->AxeToggleBtn.Get(), &ok));
  co_await Seconds(1);
  if (!hub->pf || !hub->pf->axe->ActiveSelf()) {
    d.Fail("the axe did not come into the hand");
    co_return;
  }
  // A rewarded axe asks for an ad: the notice says there is no connection.
  co_await d.StartRoutine(TapObject(d, hub->AxeChangeBtn.Get(), &ok));
  co_await d.StartRoutine(TapObject(d, hub->AxeInventory[2].Get(), &ok));
  co_await Seconds(0.5);
  MyAdsFunctions* ads = MyAdsFunctions::instance.Get();
  Object* notice = ads ? ads->myDialogue.Get() : nullptr;
  Text* line = notice ? notice->GetComponentInChildren<Text>() : nullptr;
  if (!line || line->text.find("No connection") == std::string::npos) {
    d.Fail("no notice of the missing connection");
    co_return;
  }
  if (hub->rewardedBtnClicked) {
    d.Fail("the rewarded request stayed open");
    co_return;
  }
  d.Shot("no-connection-notice");
  co_await Seconds(11);  // the notice goes by itself
  if (ads->myDialogue) {
    d.Fail("the notice stayed up");
    co_return;
  }
  d.Succeed();
}

/// The network is back: the same request brings up the rewarded ad, and watching it counts.
Routine BackOnline(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await RealSeconds(2);  // now the form can be had: the answer is still no
  if (FindShown(world, "RefuseButton")) co_await d.StartRoutine(AnswerConsent(d, false, &ok));
  co_await d.StartRoutine(IntoTheGame(d, &ok));
  if (!ok) co_return;
  co_await Seconds(3);
  GameManager* hub = GameManager::Instance.Get();
  const int before = world.Get<Prefs>().GetInt("AxeAdCount2");
  co_await d.StartRoutine(TapObject(d, hub->AxeToggleBtn.Get(), &ok));
  co_await Seconds(1);
  co_await d.StartRoutine(TapObject(d, hub->AxeChangeBtn.Get(), &ok));
  co_await d.StartRoutine(TapObject(d, hub->AxeInventory[2].Get(), &ok));
  co_await RealSeconds(2);
  d.Shot("online-rewarded-ad");
  bool shown = false;
  co_await d.StartRoutine(CloseAd(d, 5, 4, &shown));
  co_await RealSeconds(1);
  if (!shown || world.Get<Prefs>().GetInt("AxeAdCount2") != before + 1) {
    d.Fail("with the network back, the rewarded ad did not come or did not count");
    co_return;
  }
  d.Succeed();
}

Script OfflineScript() {
  Script script{"offline",
                "forest",
                "with no network, refused ads, played in the forest and was told a rewarded ad needs a connection; "
                "with the network back the next one worked",
                180,
                Offline,
                "",
                R"({"noNetwork": true})"};
  script.relaunches = {{false, BackOnline, std::string()}};
  return script;
}

const RegisterScript kOffline(OfflineScript());

}  // namespace
}  // namespace emberwood::autoplay
