/*
 * Declares the scene queries that other code calls on a World, with no Bullet types in their
 * signatures. Casts report hits as RaycastHit values, while the overlap query returns just the
 * colliders.
 */
#pragma once
#include <optional>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/world.h"

namespace ember {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;
};

// Whether a query also reports trigger colliders; the queries that take it default to Ignore.
enum class QueryTriggers { Ignore, Collide };

/// Queries against the world's colliders. Rays skip triggers unless asked and
/// skip a collider they start inside.
namespace Physics {
// Large but finite: a true infinity times a zero direction component would be NaN and spoil a
// ray's end point.
inline constexpr float kInfinity = 1e9f;
std::optional<RaycastHit> Raycast(World& world, const glm::vec3& origin, const glm::vec3& direction,
                                  float maxDistance = kInfinity, uint32_t layerMask = Layers::All,
                                  QueryTriggers triggers = QueryTriggers::Ignore);
/// Every hit along the ray, nearest first.
std::vector<RaycastHit> RaycastAll(World& world, const glm::vec3& origin, const glm::vec3& direction,
                                   float maxDistance = kInfinity, uint32_t layerMask = Layers::All,
                                   QueryTriggers triggers = QueryTriggers::Ignore);
// Takes no QueryTriggers, so a caller can't ask for triggers here as with the rays.
std::optional<RaycastHit> SphereCast(World& world, const glm::vec3& origin, float radius, const glm::vec3& direction,
                                     float maxDistance = kInfinity, uint32_t layerMask = Layers::All);
std::vector<Collider*> OverlapSphere(World& world, const glm::vec3& center, float radius,
                                     uint32_t layerMask = Layers::All, QueryTriggers triggers = QueryTriggers::Ignore);
glm::vec3 Gravity(World& world);
}  // namespace Physics

}  // namespace ember
