#include "tools/autoplay/rescue.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/forest/plan.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"
#include "game/world/set_check.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/path/path_follower.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

constexpr float kSpotted = 20;  // metres: near enough to make a child out among the trees
constexpr float kLeg = 9;       // metres walked between looks round for wolves

/// The poster's line under the portrait of the missing look: where to go looking.
std::string LastSeen(const GameManager& hub, int child) {
  if (child < 1 || static_cast<size_t>(child) > hub.ChildernPosters.size() || !hub.ChildernPosters[child - 1])
    return {};
  const Object* missing = hub.ChildernPosters[child - 1]->Child(1);
  if (!missing) return {};
  for (const Text* line : missing->GetComponentsInChildren<Text>(true))
    if (line->text.find("LAST SEEN") != std::string::npos) return line->text;
  return {};
}

glm::vec3 Ground(glm::vec2 xz) { return {xz.x, forest::DefaultPlan().GroundHeight(xz.x, xz.y), xz.y}; }

/// Degrees from north (+z) towards east (+x) that a compass word on the poster names.
bool CompassBearing(const std::string& text, float* degrees) {
  static const std::pair<const char*, float> kWords[] = {{"NORTH-WEST", -45}, {"NORTH-EAST", 45}, {"SOUTH-WEST", -135},
                                                         {"SOUTH-EAST", 135}, {"NORTH", 0},       {"SOUTH", 180},
                                                         {"EAST", 90},        {"WEST", -90}};
  for (const auto& [word, bearing] : kWords)
    if (text.find(word) != std::string::npos) {
      *degrees = bearing;
      return true;
    }
  return false;
}

/// The way out from the camp to where the poster says the child was last seen:
/// the worn path that leaves towards its bearing, or the lake path and on
/// round the shore to the side across from the camp.
std::vector<glm::vec3> WayOut(const std::string& lastSeen) {
  const forest::ForestPlan& plan = forest::DefaultPlan();
  const forest::Landmarks& l = plan.landmarks;
  std::vector<glm::vec3> way;
  if (lastSeen.find("LAKE") != std::string::npos) {
    for (glm::vec2 p : plan.paths[0].points) way.push_back(Ground(p));
    const glm::vec2 lake(l.lakeCenter.x, l.lakeCenter.z);
    const glm::vec2 shore(l.lakeShore.x, l.lakeShore.z);
    const float from = std::atan2(shore.x - lake.x, shore.y - lake.y);
    // Half way round, a few metres back from the water's edge.
    for (int step = 1; step <= 12; ++step) {
      const float bearing = from - glm::pi<float>() * step / 12;
      const float radius = plan.ShoreRadius(bearing) + 4.5f;
      way.push_back(Ground(lake + radius * glm::vec2(std::sin(bearing), std::cos(bearing))));
    }
    return way;
  }
  float bearing = 0;
  if (!CompassBearing(lastSeen, &bearing)) return way;
  const forest::Path* best = nullptr;
  float off = 360;
  for (const forest::Path& path : plan.paths) {
    const glm::vec2 end = path.points.back();
    const float e = std::abs(std::remainder(glm::degrees(std::atan2(end.x, end.y)) - bearing, 360.0f));
    if (e < off) off = e, best = &path;
  }
  if (best)
    for (glm::vec2 p : best->points) way.push_back(Ground(p));
  return way;
}

/// The way cut into legs of about `leg` metres, so a look round fits between them.
std::vector<glm::vec3> InLegs(const std::vector<glm::vec3>& way, float leg) {
  std::vector<glm::vec3> legs;
  for (size_t i = 1; i < way.size(); ++i) {
    const int parts = std::max(1, static_cast<int>(std::ceil(FlatDistance(way[i - 1], way[i]) / leg)));
    for (int k = 1; k <= parts; ++k) legs.push_back(glm::mix(way[i - 1], way[i], static_cast<float>(k) / parts));
  }
  return legs;
}

struct Rescue {
  Driver& d;
  GameManager* hub;
  kits::FirstPersonController* walker;
  Ref<Object> set;
  Ref<Object> child;
  std::string* why;

  glm::vec3 At() const { return walker->Owner().transform.Position(); }
  bool Alive() const { return hub->CurrentHealth > 0; }
  /// The child stands in sight: shown and near.
  bool InSight() const {
    return child && child->ActiveInHierarchy() && FlatDistance(At(), child->transform.Position()) < kSpotted;
  }
  /// Its call carries this far: a player hears which way it comes from.
  bool Heard() const {
    if (!child || !child->ActiveInHierarchy()) return false;
    const AudioSource* voice = child->GetComponent<AudioSource>();
    return voice && voice->IsPlaying() && FlatDistance(At(), child->transform.Position()) < voice->maxDistance * 0.8f;
  }
  const kits::PathFollower* Follower() const { return child ? child->GetComponent<kits::PathFollower>() : nullptr; }
};

/// Walks leg by leg, seeing off wolves between legs, until `stop` holds or the way ends.
Routine Walk(Rescue& r, std::vector<glm::vec3> way, std::function<bool()> stop) {
  for (const glm::vec3& point : InLegs(way, kLeg)) {
    if (stop && stop()) co_return;
    if (!r.Alive()) co_return;
    co_await r.d.StartRoutine(WalkTo(r.d, r.walker, point, 1.2f));
    co_await r.d.StartRoutine(FendOffWolves(r.d, r.walker, r.hub, 8));
    co_await r.d.StartRoutine(EatWhenHungry(r.d, r.hub, 60));
  }
}

/// Close up, with the view lowered onto the child until the use button offers it.
Routine Reach(Rescue& r, bool* offered) {
  *offered = false;
  const kits::Interactable* use = r.child->GetComponent<kits::Interactable>();
  kits::InteractionManager* kit = r.hub->interactionmanageer.Get();
  auto aimed = [use, kit] { return kit && kit->Current() == use; };
  const glm::vec3 from = r.At();
  const glm::vec3 at = r.child->transform.Position();
  const float toward = glm::degrees(std::atan2(from.x - at.x, from.z - at.z));
  for (int side = 0; side < 8 && !*offered && r.child && r.Alive(); ++side) {
    // From the way it came first, then a little further round each way.
    const float round = 45.0f * static_cast<float>((side + 1) / 2) * (side % 2 == 1 ? 1.0f : -1.0f);
    const glm::vec3 stand = at + OnBearing(toward + round, 1.5f);
    co_await r.d.StartRoutine(WalkTo(r.d, r.walker, stand, 0.4f));
    co_await r.d.StartRoutine(FendOffWolves(r.d, r.walker, r.hub, 8));
    co_await r.d.StartRoutine(Face(r.d, r.walker, at));
    co_await r.d.StartRoutine(PitchTo(r.d, r.walker, 8));
    bool reached = false;
    co_await r.d.StartRoutine(TiltUntil(r.d, aimed, 90, 0.003f, &reached));
    *offered = aimed() && r.hub->InteractButton && r.hub->InteractButton->ActiveInHierarchy();
    if (!*offered)
      r.d.Say(fmt::format("not offered from side {}: {:.1f} m off, aiming at {}", side, FlatDistance(r.At(), at),
                          kit && kit->LastFrame().hit ? kit->LastFrame().hit->collider->Owner().Name() : "nothing"));
  }
}

}  // namespace

Routine RescueChild(Driver& d, int child, std::string* why) {
  why->clear();
  World& world = d.GetWorld();
  GameManager* hub = GameManager::Instance.Get();
  kits::FirstPersonController* walker = hub ? hub->FpeGamemenu.Get() : nullptr;
  if (!hub || !walker || child < 1 || static_cast<size_t>(child) > hub->ChildSavingSets.size()) {
    *why = fmt::format("no forest game with a child {} to look for", child);
    co_return;
  }
  Prefs& store = world.Get<Prefs>();
  const std::string key = "Set" + std::to_string(child);
  if (store.GetInt(key) == 1) co_return;  // home already
  Rescue r{d, hub, walker, hub->ChildSavingSets[child - 1], {}, why};
  if (!r.set || !r.set->ActiveInHierarchy()) {
    *why = fmt::format("child {} is not missing yet: its set is not out", child);
    co_return;
  }
  r.child = r.set->GetComponent<SetCheck>()->SavingChild;

  // The introduction shows where it waits; the player is given back at its end.
  bool over = false;
  std::function<bool()> handedBack = [hub] { return !hub->Shield && hub->Player && hub->Player->ActiveSelf(); };
  co_await d.StartRoutine(d.WaitFor(handedBack, 20, &over));
  if (!over) {
    *why = "the introduction never gave the player back";
    co_return;
  }

  co_await d.StartRoutine(LevelView(d, walker));

  // The poster on the notice board says which way to look.
  const std::string lastSeen = LastSeen(*hub, child);
  const std::vector<glm::vec3> way = WayOut(lastSeen);
  if (way.empty()) {
    *why = fmt::format("the poster of child {} shows no way to go (\"{}\")", child, lastSeen);
    co_return;
  }
  d.Say(fmt::format("child {}: {}", child, lastSeen));
  const Rescue* seen = &r;
  std::function<bool()> spotted = [seen] { return seen->InSight(); };
  co_await d.StartRoutine(Walk(r, way, spotted));
  // Past the end of the way and not yet in sight: after its calls.
  for (int tries = 0; tries < 6 && !r.InSight() && r.Heard() && r.Alive(); ++tries) {
    const glm::vec3 toward = r.At() + glm::normalize(r.child->transform.Position() - r.At()) *
                                          std::min(kLeg, FlatDistance(r.At(), r.child->transform.Position()));
    std::vector<glm::vec3> leg{r.At(), toward};
    co_await d.StartRoutine(Walk(r, leg, spotted));
  }
  if (!r.Alive()) {
    *why = "the player died on the way out";
    co_return;
  }
  if (!r.InSight()) {
    *why = fmt::format("child {} was not found at the end of the way (\"{}\")", child, lastSeen);
    co_return;
  }
  co_await d.StartRoutine(Face(d, walker, r.child->transform.Position()));
  d.Shot(fmt::format("child-{}-found", child));

  bool offered = false;
  co_await d.StartRoutine(Reach(r, &offered));
  if (!offered) {
    *why = fmt::format("the use button never offered child {}", child);
    co_return;
  }
  co_await d.StartRoutine(d.Tap(ShareOf(d, *hub->InteractButton)));
  co_await Seconds(0.6);
  if (store.GetInt(key) != 1) {
    *why = fmt::format("tapping the use button did not rescue child {}", child);
    co_return;
  }
  co_await d.StartRoutine(LevelView(d, walker));
  co_await Seconds(0.8);
  if (r.child) co_await d.StartRoutine(Face(d, walker, r.child->transform.Position()));
  d.Shot(fmt::format("child-{}-runs-home", child));

  // After it, back the way it came, and into the camp.
  std::vector<glm::vec3> back(way.rbegin(), way.rend());
  back.insert(back.begin(), r.At());
  back.push_back(OnBearing(0, 0) + glm::vec3(0, 0, 0));
  const Rescue* home = &r;
  std::function<bool()> inCamp = [home] { return FlatDistance(home->At(), {0, 0, 0}) < 6; };
  co_await d.StartRoutine(Walk(r, back, inCamp));
  std::function<bool()> arrived = [home] {
    const kits::PathFollower* f = home->Follower();
    return !home->child || !home->child->ActiveInHierarchy() || (f && f->Arrived());
  };
  co_await d.StartRoutine(d.WaitFor(arrived, 40, &over));
  if (!r.Alive()) {
    *why = "the player died on the way home";
    co_return;
  }
  if (!over) {
    *why = fmt::format("child {} never reached the camp", child);
    co_return;
  }
  // A look at it in its place by the fire, once it has waved and sat down.
  const Ref<Object> seat = r.set->GetComponent<SetCheck>()->SittingKid;
  if (seat) {
    co_await d.StartRoutine(Face(d, walker, seat->transform.Position()));
    co_await d.StartRoutine(PitchTo(d, walker, 14));
  }
  co_await Seconds(3.5);
  d.Shot(fmt::format("child-{}-home", child));
  co_await d.StartRoutine(LevelView(d, walker));
}

}  // namespace emberwood::autoplay
