#include "game/levelmodes/paint_coverage.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/image.h"

using namespace ember;

void PaintCoverage::Start() {
  std::erase_if(spots, [](const Ref<Object>& spot) { return !spot; });
  covered_.assign(spots.size(), false);
  for (const Ref<Object>& spot : spots)
    if (spot) spot->SetActive(false);
  if (filler) filler->fillAmount = 0;
}

namespace {
constexpr float kNotHit = -1;
constexpr float kDepth = 0.3f;     // metres behind the first surface that still take the spray
constexpr float kGrazing = 0.05f;  // a surface turned further from the spray than this is missed
}  // namespace

float PaintCoverage::Along(size_t i, const glm::vec3& from, const glm::vec3& aim) const {
  if (!spots[i]) return kNotHit;
  const glm::vec3 to = spots[i]->transform.Position() - from;
  if (reach <= 0) return glm::length(to) <= radius ? 0 : kNotHit;
  // Where the spray meets the patch's plane, from its front only.
  const glm::vec3 normal = spots[i]->transform.Up();
  const float facing = glm::dot(aim, normal);
  if (facing > -kGrazing) return kNotHit;
  const float a = glm::dot(to, normal) / facing;
  if (a < 0 || a > reach || glm::length(aim * a - to) > radius) return kNotHit;
  return a;
}

float PaintCoverage::SurfaceAlong(const glm::vec3& from, const glm::vec3& aim) const {
  float nearest = kNotHit;
  for (size_t i = 0; i < spots.size(); ++i)
    if (const float a = Along(i, from, aim); a != kNotHit && (nearest == kNotHit || a < nearest)) nearest = a;
  return nearest;
}

void PaintCoverage::Update() {
  if (!spraying || done_ || !nozzle || !nozzle->ActiveInHierarchy()) return;
  covered_.resize(spots.size(), false);
  const glm::vec3 tip = nozzle->transform.Position();
  const glm::vec3 aim = nozzle->transform.Forward();
  // The nearest patch in the spray's path is the surface it lands on; only
  // patches just behind that one take it too.
  const float nearest = SurfaceAlong(tip, aim);
  if (nearest == kNotHit) return;
  bool changed = false;
  for (size_t i = 0; i < spots.size(); ++i) {
    if (covered_[i]) continue;
    const float a = Along(i, tip, aim);
    if (a == kNotHit || a > nearest + kDepth) continue;
    covered_[i] = true;
    spots[i]->SetActive(true);
    ++count_;
    changed = true;
  }
  if (!changed) return;
  if (filler) filler->fillAmount = Coverage();
  if (count_ == static_cast<int>(spots.size())) {
    done_ = true;
    onCovered.Invoke();
  }
}

float PaintCoverage::Coverage() const {
  return spots.empty() ? 0.0f : static_cast<float>(count_) / static_cast<float>(spots.size());
}
