/*
 * Ties an agent component to the crowd that the Navigation system holds. Enabling the agent adds
 * it there and disabling removes it; a negative crowdIndex_ is treated as having no place in the
 * crowd. Destination requests go to the crowd when the agent has a place, and are otherwise only
 * remembered.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/core/world.h"
#include "engine/navigation/nav_impl.h"

namespace ember {
namespace {

// Null covers both a world without Navigation and a Navigation without a crowd, so callers need
// one test.
Navigation::Impl* CrowdOf(const NavAgent& agent) {
  Navigation* navigation = agent.GetWorld().FindSystem<Navigation>();
  return navigation && navigation->GetImpl().crowd ? &navigation->GetImpl() : nullptr;
}

}  // namespace

bool NavAgent::OnNavMesh() const {
  Navigation::Impl* nav = CrowdOf(*this);
  if (!nav || crowdIndex_ < 0) return false;
  const dtCrowdAgent* agent = nav->crowd->getAgent(crowdIndex_);
  return agent && agent->active && agent->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavAgent::SetDestination(const glm::vec3& target) {
  destination_ = target;
  arrived_ = false;
  Navigation::Impl* nav = CrowdOf(*this);
  if (!nav || crowdIndex_ < 0) {  // asked again when the agent joins a crowd
    // HasPath() turns true here although the call returns false, because the request is still
    // pending in destination_.
    hasPath_ = true;
    return false;
  }
  dtPolyRef ref = 0;
  glm::vec3 onMesh(0);
  // The reference stays zero when no polygon lies within the search extents, which the next test
  // treats as failure.
  nav->query->findNearestPoly(&target.x, Navigation::Impl::kSearch, nav->crowd->getFilter(0), &ref, &onMesh.x);
  if (!ref || !nav->crowd->requestMoveTarget(crowdIndex_, ref, &onMesh.x)) {
    hasPath_ = false;
    return false;
  }
  hasPath_ = true;
  stoppedApplied_ = false;
  const std::vector<glm::vec3> path = GetWorld().Get<Navigation>().FindPath(GetTransform().Position(), onMesh);
  remaining_ = 0;
  // Adds up the legs between corners: legs of 3 and 4 metres give 7, and a path with fewer than
  // two points leaves 0.
  for (size_t i = 1; i < path.size(); ++i) remaining_ += glm::distance(path[i - 1], path[i]);
  return true;
}

bool NavAgent::Warp(const glm::vec3& position) {
  ResetPath();
  GetTransform().SetPosition(position);
  Navigation* navigation = GetWorld().FindSystem<Navigation>();
  // A disabled agent has been moved by now but stays out of the crowd until OnEnable adds it.
  if (!navigation || !IsActiveAndEnabled()) return false;
  navigation->RemoveAgent(*this);
  navigation->AddAgent(*this);
  return OnNavMesh();
}

void NavAgent::ResetPath() {
  hasPath_ = false;
  arrived_ = false;
  remaining_ = 0;
  velocity_ = glm::vec3(0);
  if (Navigation::Impl* nav = CrowdOf(*this); nav && crowdIndex_ >= 0) nav->crowd->resetMoveTarget(crowdIndex_);
}

void NavAgent::OnEnable() { GetWorld().Get<Navigation>().AddAgent(*this); }

void NavAgent::OnDisable() {
  velocity_ = glm::vec3(0);
  if (Navigation* navigation = GetWorld().FindSystem<Navigation>()) navigation->RemoveAgent(*this);
}

}  // namespace ember
