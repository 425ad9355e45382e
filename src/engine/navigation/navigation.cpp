/*
 * Owns the navigation mesh, the query object and the crowd, and answers position and path requests
 * on them. Build replaces all three and then puts the registered agents into the new crowd; Clear
 * drops them but keeps the agent list, which is how agents survive a rebuild. An agent's
 * crowdIndex_ ties it to its crowd slot and is -1 while it has none. The query and the crowd hold
 * pointers into the mesh, so they are created after it and released before it.
 */
#include "engine/navigation/navigation.h"

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_impl.h"

namespace ember {

namespace {
constexpr unsigned char kAvoidance = 3;  // the crowd's set of steering parameters every agent uses
}  // namespace

Navigation::Navigation(World& world) : System(world), impl_(std::make_unique<Impl>()) {}

Navigation::~Navigation() { Clear(); }

bool Navigation::HasMesh() const { return impl_->mesh != nullptr; }

void Navigation::Clear() {
  // Slot numbers mean nothing once the crowd is gone, and AddAgent skips an agent that still has
  // one.
  for (auto& ref : impl_->agents)
    if (NavAgent* agent = ref.Get()) agent->crowdIndex_ = -1;
  impl_->crowd.reset();
  impl_->query.reset();
  impl_->mesh.reset();
}

bool Navigation::Build(const Bounds& bounds, const NavMeshSettings& settings) {
  const auto start = std::chrono::steady_clock::now();
  const NavGeometry geometry = CollectNavGeometry(GetWorld(), bounds, settings.groundLayers);
  const bool built = Build(geometry, bounds, settings);
  // Replaces the time set by the inner Build, so that collecting the geometry is counted too.
  stats_.milliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
  Log::Info("navigation: {} tiles, {} polygons from {} triangles in {:.0f} ms", stats_.tiles, stats_.polygons,
            stats_.triangles, stats_.milliseconds);
  return built;
}

bool Navigation::Build(const NavGeometry& geometry, const Bounds& bounds, const NavMeshSettings& settings) {
  const auto start = std::chrono::steady_clock::now();
  // The old mesh goes before the new one is attempted, so every false return leaves HasMesh()
  // false.
  Clear();
  settings_ = settings;
  NavMeshPtr mesh = BuildNavMesh(geometry, bounds, settings, stats_);
  stats_.milliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!mesh) {
    Log::Warning("navigation: nothing walkable within the bounds");
    return false;
  }
  impl_->mesh = std::move(mesh);
  impl_->query.reset(dtAllocNavMeshQuery());
  impl_->crowd.reset(dtAllocCrowd());
  // The second crowd argument is the largest agent radius, from which Detour also derives how far
  // it searches for the mesh when placing an agent. The default radius of 0.4 gives 1.6, so the
  // minimum of 2 applies.
  if (dtStatusFailed(impl_->query->init(impl_->mesh.get(), 4096)) ||
      !impl_->crowd->init(Impl::kMaxAgents, std::max(2.0f, settings.agentRadius * 4), impl_->mesh.get())) {
    Log::Error("navigation: out of memory for the mesh queries");
    Clear();
    return false;
  }
  // Steering round each other: seven directions in two rings, refined three
  // times. Two refinements more buy nothing an animal's walk shows, at two
  // fifths more of the crowd's time.
  dtObstacleAvoidanceParams avoidance = *impl_->crowd->getObstacleAvoidanceParams(kAvoidance);
  avoidance.adaptiveDivs = 7;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 3;
  impl_->crowd->setObstacleAvoidanceParams(kAvoidance, &avoidance);
  // Agents that were waiting for a mesh join the crowd now.
  const auto agents = impl_->agents;
  // AddAgent refills the list while the loop walks the copy; references to agents that no longer
  // exist drop out on the way.
  impl_->agents.clear();
  for (auto& ref : agents)
    if (NavAgent* agent = ref.Get()) AddAgent(*agent);
  return true;
}

std::optional<glm::vec3> Navigation::SamplePosition(const glm::vec3& point, float maxDistance) const {
  if (!impl_->query || maxDistance < 0) return std::nullopt;
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  glm::vec3 nearest(0);
  // Finding nothing is not a failure to Detour: it reports success with a zero reference, so both
  // are tested.
  if (dtStatusFailed(impl_->query->findNearestPoly(&point.x, extents, &impl_->filter, &ref, &nearest.x)) || !ref)
    return std::nullopt;
  // The search volume is a box, whose corners lie farther off than `maxDistance`. With a limit of
  // 2, a point 1.5 away in both x and z is 2.12 away and is refused.
  if (glm::distance(nearest, point) > maxDistance) return std::nullopt;
  return nearest;
}

std::vector<glm::vec3> Navigation::FindPath(const glm::vec3& from, const glm::vec3& to) const {
  if (!impl_->query) return {};
  dtNavMeshQuery& q = *impl_->query;
  dtPolyRef start = 0, end = 0;
  glm::vec3 a(0), b(0);
  // Moves both ends onto the mesh. The references stay 0 when nothing lies within kSearch, and
  // that is what the test below relies on.
  q.findNearestPoly(&from.x, Impl::kSearch, &impl_->filter, &start, &a.x);
  q.findNearestPoly(&to.x, Impl::kSearch, &impl_->filter, &end, &b.x);
  if (!start || !end) return {};
  constexpr int kMaxPolys = 512;
  dtPolyRef polys[kMaxPolys];
  int count = 0;
  // When the end can't be reached, Detour still returns a path, to the polygon it found nearest to
  // the end. The last polygon then differs from `end`.
  q.findPath(start, end, &a.x, &b.x, &impl_->filter, polys, &count, kMaxPolys);
  if (count == 0) return {};
  if (polys[count - 1] != end) q.closestPointOnPoly(polys[count - 1], &b.x, &b.x, nullptr);  // the nearest we reach
  std::vector<glm::vec3> corners(kMaxPolys);
  int cornerCount = 0;
  // Pulls the polygon corridor tight into corner points. The buffer has its full size beforehand
  // because Detour writes straight into it, up to kMaxPolys corners.
  q.findStraightPath(&a.x, &b.x, polys, count, &corners[0].x, nullptr, nullptr, &cornerCount, kMaxPolys);
  corners.resize(static_cast<size_t>(cornerCount));
  return corners;
}

// Registers the agent even without a crowd, so that a later Build can place it. Calling it again
// neither lists the agent twice nor gives it a second slot.
void Navigation::AddAgent(NavAgent& agent) {
  auto& agents = impl_->agents;
  if (std::find(agents.begin(), agents.end(), Ref<NavAgent>(agent)) == agents.end()) agents.emplace_back(agent);
  if (!impl_->crowd || agent.crowdIndex_ >= 0) return;
  dtCrowdAgentParams params{};
  params.radius = agent.radius;
  params.height = agent.height;
  params.maxAcceleration = agent.acceleration;
  params.maxSpeed = agent.speed;
  // Ranges grow with the agent: a radius of 0.5 looks 6 m around for neighbours and 15 m ahead to
  // shorten its path.
  params.collisionQueryRange = agent.radius * 12;
  params.pathOptimizationRange = agent.radius * 30;
  params.separationWeight = 2;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                       DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  params.obstacleAvoidanceType = kAvoidance;
  const glm::vec3 position = agent.GetTransform().Position();
  // Gives -1 when the crowd is full; the agent then stays listed without a slot.
  agent.crowdIndex_ = impl_->crowd->addAgent(&position.x, &params);
  // BeginFrame compares this version to detect an agent moved by hand, and would otherwise place
  // it again.
  agent.placedVersion_ = agent.GetTransform().Version();
  // A new slot knows no target, so an agent already on its way asks for its path again.
  if (agent.crowdIndex_ >= 0 && agent.hasPath_) agent.SetDestination(agent.destination_);
}

// Also takes the agent off the list, so a later Build won't bring it back unless AddAgent is
// called first.
void Navigation::RemoveAgent(NavAgent& agent) {
  if (impl_->crowd && agent.crowdIndex_ >= 0) impl_->crowd->removeAgent(agent.crowdIndex_);
  agent.crowdIndex_ = -1;
  std::erase(impl_->agents, Ref<NavAgent>(agent));
}

}  // namespace ember
