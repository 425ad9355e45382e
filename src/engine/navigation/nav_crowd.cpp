// The crowd's frame: agents steer, move, and their objects follow.
#include <algorithm>
#include <cmath>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_impl.h"
#include "engine/physics/physics.h"

namespace ember {
namespace {

/// Metres left: along the corners the agent sees, then straight to the target.
float Remaining(const dtCrowdAgent& agent) {
  glm::vec3 at(agent.npos[0], agent.npos[1], agent.npos[2]);
  float length = 0;
  for (int i = 0; i < agent.ncorners; ++i) {
    const glm::vec3 corner(agent.cornerVerts[static_cast<size_t>(i) * 3],
                           agent.cornerVerts[static_cast<size_t>(i) * 3 + 1],
                           agent.cornerVerts[static_cast<size_t>(i) * 3 + 2]);
    length += glm::distance(at, corner);
    at = corner;
    if (agent.cornerFlags[i] & DT_STRAIGHTPATH_END) return length;
  }
  return length + glm::distance(at, glm::vec3(agent.targetPos[0], agent.targetPos[1], agent.targetPos[2]));
}

/// The mesh floats up to a cell above the ground it was built from; feet go
/// on the ground itself when it is there.
glm::vec3 OnGround(World& world, glm::vec3 p, uint32_t groundLayers, float cellHeight) {
  const float above = cellHeight * 2;
  if (auto hit = Physics::Raycast(world, p + glm::vec3(0, above, 0), {0, -1, 0}, above * 2, groundLayers))
    p.y = hit->point.y;
  return p;
}

float TurnTowards(float from, float to, float maxStep) {
  const float delta = std::remainder(to - from, 360.0f);
  return from + glm::clamp(delta, -maxStep, maxStep);
}

}  // namespace

void Navigation::BeginFrame() {
  std::erase_if(impl_->agents, [](const Ref<NavAgent>& ref) { return !ref; });
  const float dt = GetWorld().time.deltaTime;
  dtCrowd* crowd = impl_->crowd.get();
  if (!crowd || dt <= 0) return;

  const auto agents = impl_->agents;  // re-placing an agent edits the list
  for (auto& ref : agents) {
    NavAgent& a = *ref;
    if (a.crowdIndex_ < 0) continue;
    if (a.GetTransform().Version() != a.placedVersion_) {  // moved by hand: take it there
      RemoveAgent(a);
      AddAgent(a);
      if (a.crowdIndex_ < 0) continue;
    }
    const dtCrowdAgent* agent = crowd->getAgent(a.crowdIndex_);
    dtCrowdAgentParams params = agent->params;
    params.radius = a.radius;
    params.height = a.height;
    params.maxAcceleration = a.acceleration;
    // Brakes so as to come to rest at the stopping distance.
    const float left = a.hasPath_ ? a.remaining_ - a.stoppingDistance : 1e9f;
    params.maxSpeed = std::min(a.speed, std::sqrt(2 * a.acceleration * std::max(0.0f, left)) + 0.05f);
    crowd->updateAgentParameters(a.crowdIndex_, &params);
    if (a.isStopped && !a.stoppedApplied_) {
      const float still[3] = {0, 0, 0};
      crowd->requestMoveVelocity(a.crowdIndex_, still);
      a.stoppedApplied_ = true;
    } else if (!a.isStopped && a.stoppedApplied_) {
      a.stoppedApplied_ = false;
      if (a.hasPath_ && !a.arrived_) a.SetDestination(a.destination_);
    }
  }

  crowd->update(dt, nullptr);

  // The ground under every agent is found before any is moved: each move
  // would leave the next ray to re-sync the whole physics world. Agents are
  // not ground, so a move cannot change what another's ray hits.
  struct Move {
    NavAgent* agent;
    bool moved;
    glm::vec3 feet;
  };
  std::vector<Move> moves;
  moves.reserve(agents.size());
  for (auto& ref : agents) {
    NavAgent* a = ref.Get();
    if (!a || a->crowdIndex_ < 0) continue;
    dtCrowdAgent* agent = crowd->getEditableAgent(a->crowdIndex_);
    if (!agent->active || agent->state == DT_CROWDAGENT_STATE_INVALID) continue;
    a->velocity_ = glm::vec3(agent->vel[0], agent->vel[1], agent->vel[2]);
    if (a->hasPath_ && !a->arrived_ && agent->targetState == DT_CROWDAGENT_TARGET_VALID) {
      a->remaining_ = Remaining(*agent);
      if (a->remaining_ <= std::max(a->stoppingDistance, 0.05f)) {
        a->arrived_ = true;
        crowd->resetMoveTarget(a->crowdIndex_);
        for (float* v : {agent->vel, agent->dvel, agent->nvel}) v[0] = v[1] = v[2] = 0;
        a->velocity_ = glm::vec3(0);
      }
    }
    const glm::vec3 at(agent->npos[0], agent->npos[1], agent->npos[2]);
    // One at rest keeps its transform, so nothing riding on it is moved again.
    const bool moved = at != a->placedFrom_;
    moves.push_back({a, moved, moved ? OnGround(GetWorld(), at, settings_.groundLayers, settings_.cellHeight) : at});
    a->placedFrom_ = at;
  }
  for (const Move& m : moves) {
    NavAgent* a = m.agent;
    Transform& t = a->GetTransform();
    if (m.moved) t.SetPosition(m.feet);
    const glm::vec2 flat(a->velocity_.x, a->velocity_.z);
    if (a->updateRotation && glm::length(flat) > 0.05f) {
      const float want = glm::degrees(std::atan2(flat.x, flat.y));  // +z is yaw 0, +x is 90
      t.SetRotation(EulerToQuat({0, TurnTowards(t.EulerAngles().y, want, a->angularSpeed * dt), 0}));
    }
    a->placedVersion_ = t.Version();
  }
}

}  // namespace ember
