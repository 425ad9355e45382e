#include "game/levelmodes/paint_coverage.h"

#include <glm/glm.hpp>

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

void PaintCoverage::Update() {
  if (!spraying || done_ || !nozzle || !nozzle->ActiveInHierarchy()) return;
  covered_.resize(spots.size(), false);
  const glm::vec3 tip = nozzle->transform.Position();
  bool changed = false;
  for (size_t i = 0; i < spots.size(); ++i) {
    if (covered_[i] || !spots[i]) continue;
    if (glm::distance(spots[i]->transform.Position(), tip) > radius) continue;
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
