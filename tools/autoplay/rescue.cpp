// TEMPORARY: see rescue.h.
#include "tools/autoplay/rescue.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/path/path_follower.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
using namespace ember;

Routine RescueChild(Driver& d, int child, std::string* why) {
  why->clear();
  World& world = d.GetWorld();
  GameManager* hub = GameManager::Instance.Get();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  if (!hub || !walker || child < 0 || child >= static_cast<int>(hub->ChildSavingSets.size())) {
    *why = "no such child set";
    co_return;
  }
  Ref<Object> set = hub->ChildSavingSets[static_cast<size_t>(child)];
  Object* waiting = set ? set->FindChild("SavingChild") : nullptr;
  if (!waiting || !waiting->ActiveInHierarchy()) {
    *why = fmt::format("child {} is not waiting in the forest", child + 1);
    co_return;
  }
  const Ref<Object> kid = *waiting;
  const std::vector<glm::vec3> way = kid->GetComponent<kits::PathFollower>()->path.Points();
  for (size_t i = way.size(); i-- > 1;) {
    co_await d.StartRoutine(WalkTo(d, walker, way[i], 1.5f));
    co_await d.StartRoutine(FendOffWolves(d, walker, hub, 8));
  }
  const std::string key = fmt::format("Set{}", child + 1);
  for (int attempt = 0; attempt < 4 && world.Get<Prefs>().GetInt(key) != 1; ++attempt) {
    bool offered = false;
    co_await d.StartRoutine(WalkTo(d, walker, kid->transform.Position(), 1.6f));
    co_await d.StartRoutine(Face(d, walker, kid->transform.Position()));
    co_await d.StartRoutine(LevelView(d, walker));
    std::function<bool()> shown = [hub] { return hub->InteractButton->ActiveInHierarchy(); };
    co_await d.StartRoutine(TiltUntil(d, shown, 60, 0.003f, &offered));
    if (offered) {
      co_await d.StartRoutine(d.Tap(ShareOf(d, *hub->InteractButton)));
      co_await Seconds(1);
    }
  }
  if (world.Get<Prefs>().GetInt(key) != 1) {
    *why = fmt::format("child {} was never offered to the use button", child + 1);
    co_return;
  }
  d.Shot(fmt::format("child-{}-rescued", child + 1));
  co_await d.StartRoutine(LevelView(d, walker));
  for (const glm::vec3& p : way) co_await d.StartRoutine(WalkTo(d, walker, p, 1.5f));
}

}  // namespace emberwood::autoplay
