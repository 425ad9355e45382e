// Walks from the camp to the lake along the worn path, holding the stick
// with one thumb and steering the view with another finger.
#include <cmath>

#include "content/forest/plan.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

Routine Walk(Driver& d) {
  World& world = d.GetWorld();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  if (!walker) {
    d.Fail("no player in the scene");
    co_return;
  }
  co_await d.StartRoutine(WatchOpening(d));
  const forest::ForestPlan& plan = forest::DefaultPlan();
  const forest::Landmarks& l = plan.landmarks;
  std::vector<glm::vec2> route = plan.paths.at(0).points;
  route.push_back({l.lakeShore.x, l.lakeShore.z});
  d.Shot("camp");

  // Point by point along the path, the view steered toward each.
  for (size_t next = 0; next < route.size(); ++next) {
    co_await d.StartRoutine(WalkTo(d, walker, glm::vec3(route[next].x, 0, route[next].y), 2.0f));
    if (next + 1 == route.size() / 2) d.Shot("on-the-path");
  }
  co_await Seconds(0.5);
  d.Shot("lake");
  const glm::vec3 end = walker->Owner().transform.Position();
  if (glm::distance(glm::vec2(end.x, end.z), glm::vec2(l.lakeShore.x, l.lakeShore.z)) < 3.0f)
    d.Succeed();
  else
    d.Fail("did not reach the lake shore");
}

const RegisterScript kWalk({"walk", "forest", "walked from the camp to the lake shore", 240, Walk, "GamePlay"});

}  // namespace
}  // namespace emberwood::autoplay
